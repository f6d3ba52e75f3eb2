#pragma once

#include "engine/core/Math.h"

namespace engine {

// A control that follows a dragging pointer (ScrollRect). Points are canvas points (centre
// origin, y up). A drag begins once the pointer has moved past the drag threshold.
class UiDragHandler {
public:
    virtual ~UiDragHandler() = default;
    virtual bool AcceptsDrag() const = 0;
    virtual void OnBeginDrag(Vector2 canvasPoint) = 0;
    virtual void OnDrag(Vector2 canvasPoint) = 0;
    virtual void OnEndDrag(Vector2 canvasPoint) = 0;
};

}  // namespace engine

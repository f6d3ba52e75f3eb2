#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;
class UiPointerHandler;
class UiDragHandler;

// The UI's input step: once per frame it turns the primary pointer into presses, drags and
// clicks. On press it raycasts the canvases; the nearest control above the top-most target
// that takes presses is pressed, and the nearest one that takes drags may take over once the
// pointer moves past the drag threshold (the press then ends without a click). On release
// the pressed control is clicked when the pointer is still over it.
//
// The first active Canvas to update each frame runs it (frame step 5); ProcessFrame does
// nothing the second time in a frame. Tests may call Process directly.
class UiEventSystem {
public:
    // Canvas units the pointer must travel before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    static UiEventSystem& Instance();

    void ProcessFrame();
    // One step from the current pointer state, whatever the frame.
    void Process();
    // Forgets the press in progress (scene teardown, tests).
    void Reset();

    // The control pressed now, if any.
    Component* pressed() const { return _press.Get(); }
    bool dragging() const { return _dragging; }

private:
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    static Component* PointerHandlerAbove(const Graphic* hit);
    static Component* DragHandlerAbove(const Graphic* hit);
    static UiPointerHandler* AsPointer(Component* c);
    static UiDragHandler* AsDrag(Component* c);

    uint64_t _lastFrame = std::numeric_limits<uint64_t>::max();
    Ref<Component> _press;
    Ref<Component> _drag;
    Vector2 _pressPoint;  // canvas units
    bool _dragging = false;
    bool _down = false;
};

}  // namespace engine

#pragma once

#include "engine/backend/RectF.h"
#include "engine/core/Math.h"

namespace engine {

// How the UI's 1080 x 1920 reference rectangle meets a viewport of any portrait aspect:
// matched by width on viewports taller than 9:16 and by height on wider ones, so the whole
// reference rectangle always fits and the extra length is more canvas for the anchors.
class CanvasScaler {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Output pixels per canvas unit in `viewport`; 0 when it has no area.
    static float ScaleFor(const RectF& viewport);
    // The canvas in canvas units for `viewport`: 1080 wide and at least 1920 tall, or 1920
    // tall and wider than 1080. The reference size when the viewport has no area.
    static Vector2 SizeFor(const RectF& viewport);
};

}  // namespace engine

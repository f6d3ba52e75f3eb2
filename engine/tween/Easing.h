#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

// Evaluates an easing curve through tweeny's easing functions.
class Easing {
public:
    Easing() = delete;

    // The value between `from` and `to` at progress t (0..1) along the curve. Curves such as
    // OutBack and OutElastic leave the range on the way.
    static float Interpolate(Ease ease, float t, float from, float to);
    static Vector3 Interpolate(Ease ease, float t, Vector3 from, Vector3 to);
    // The curve itself: 0 at t = 0, 1 at t = 1.
    static float Evaluate(Ease ease, float t) { return Interpolate(ease, t, 0.0f, 1.0f); }
};

}  // namespace engine

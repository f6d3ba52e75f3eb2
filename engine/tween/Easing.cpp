/*
 * Maps each Ease value to a tweeny curve and runs that curve between two end values. The float
 * overload does the mapping; the vector overload asks Evaluate for the curve's progress from 0 to
 * 1 and applies it to each component. No state is kept between calls, and t is passed on
 * unclamped, so the caller has to keep it in range.
 */
#include "engine/tween/Easing.h"

#include <tweeny/easing.h>

namespace engine {

namespace {

using tweeny::easing;

// A template, because tweeny's curves are objects of different types that share only the shape of
// their run function.
template <class Curve>
float Run(const Curve& curve, float t, float from, float to) {
    return curve.run(t, from, to);
}

}  // namespace

// From 0 to 10 at t 0.5, InQuad gives 2.5 and OutQuad 7.5.
float Easing::Interpolate(Ease ease, float t, float from, float to) {
    // With no default case, a compiler that warns about unhandled enumerators can point out an
    // Ease value that has no curve.
    switch (ease) {
        case Ease::Linear:
            return Run(easing::linear, t, from, to);
        case Ease::InQuad:
            return Run(easing::quadraticIn, t, from, to);
        case Ease::OutQuad:
            return Run(easing::quadraticOut, t, from, to);
        case Ease::InOutQuad:
            return Run(easing::quadraticInOut, t, from, to);
        case Ease::InCubic:
            return Run(easing::cubicIn, t, from, to);
        case Ease::OutCubic:
            return Run(easing::cubicOut, t, from, to);
        case Ease::InOutCubic:
            return Run(easing::cubicInOut, t, from, to);
        case Ease::InQuart:
            return Run(easing::quarticIn, t, from, to);
        case Ease::OutQuart:
            return Run(easing::quarticOut, t, from, to);
        case Ease::InOutQuart:
            return Run(easing::quarticInOut, t, from, to);
        case Ease::InQuint:
            return Run(easing::quinticIn, t, from, to);
        case Ease::OutQuint:
            return Run(easing::quinticOut, t, from, to);
        case Ease::InOutQuint:
            return Run(easing::quinticInOut, t, from, to);
        case Ease::InSine:
            return Run(easing::sinusoidalIn, t, from, to);
        case Ease::OutSine:
            return Run(easing::sinusoidalOut, t, from, to);
        case Ease::InOutSine:
            return Run(easing::sinusoidalInOut, t, from, to);
        case Ease::InExpo:
            return Run(easing::exponentialIn, t, from, to);
        case Ease::OutExpo:
            return Run(easing::exponentialOut, t, from, to);
        case Ease::InOutExpo:
            return Run(easing::exponentialInOut, t, from, to);
        case Ease::InCirc:
            return Run(easing::circularIn, t, from, to);
        case Ease::OutCirc:
            return Run(easing::circularOut, t, from, to);
        case Ease::InOutCirc:
            return Run(easing::circularInOut, t, from, to);
        case Ease::InElastic:
            return Run(easing::elasticIn, t, from, to);
        case Ease::OutElastic:
            return Run(easing::elasticOut, t, from, to);
        case Ease::InOutElastic:
            return Run(easing::elasticInOut, t, from, to);
        // InBack first moves away from `to`, OutBack passes it before settling, and InOutBack does
        // both, so setters must cope with values outside the two ends.
        case Ease::InBack:
            return Run(easing::backIn, t, from, to);
        case Ease::OutBack:
            return Run(easing::backOut, t, from, to);
        case Ease::InOutBack:
            return Run(easing::backInOut, t, from, to);
        case Ease::InBounce:
            return Run(easing::bounceIn, t, from, to);
        case Ease::OutBounce:
            return Run(easing::bounceOut, t, from, to);
        case Ease::InOutBounce:
            return Run(easing::bounceInOut, t, from, to);
    }
    // Reached when `ease` matches no case, such as a number cast to Ease; it then follows the
    // OutQuad curve.
    return Run(easing::quadraticOut, t, from, to);
}

// The curve is evaluated once for the three components; a component that does not move comes
// out exactly as it went in.
Vector3 Easing::Interpolate(Ease ease, float t, Vector3 from, Vector3 to) {
    // At a progress of 0.75, going from (0, 4, 2) to (8, 4, 0) gives (6, 4, 0.5).
    const float along = Evaluate(ease, t);
    const auto component = [along](float a, float b) { return a == b ? a : a + (b - a) * along; };
    return {component(from.x, to.x), component(from.y, to.y), component(from.z, to.z)};
}

}  // namespace engine

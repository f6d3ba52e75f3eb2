#include "engine/tween/IntProperty.h"

#include <cmath>

#include "engine/tween/Easing.h"

namespace engine {

IntProperty::IntProperty(int from, int to, Setter onStep)
    : _from(from), _to(to), _onStep(std::move(onStep)) {}

void IntProperty::Apply(Ease ease, float t) {
    if (!_onStep) return;
    if (t <= 0.0f) return _onStep(_from);
    if (t >= 1.0f) return _onStep(_to);
    // Interpolate in double so that counters in the millions still land on whole values.
    const double value = Easing::Interpolate(ease, t, 0.0f, 1.0f) * (double(_to) - _from) + _from;
    _onStep(static_cast<int>(std::lround(value)));
}

}  // namespace engine

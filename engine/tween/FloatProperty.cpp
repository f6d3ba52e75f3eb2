/*
 * Moves a float between two ends: Capture settles them, reading the start if there is a getter,
 * and Apply writes the value for progress t.
 */
#include "engine/tween/FloatProperty.h"

#include "engine/tween/Easing.h"

namespace engine {

FloatProperty::FloatProperty(Getter getter, Setter setter, float to, bool angular)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _target(to),
      _to(to),
      _angular(angular) {}

FloatProperty::FloatProperty(float from, float to, Setter setter)
    : _setter(std::move(setter)), _from(from), _target(to), _to(to) {}

void FloatProperty::Capture() {
    if (_getter) _from = _getter();
    _to = _angular ? ShortestEnd(_from, _target) : _target;
}

void FloatProperty::Apply(Ease ease, float t) {
    if (!_setter) return;
    // Both ends skip the curve, so the last write is exactly _to, free of rounding.
    if (t <= 0.0f) return _setter(_from);
    if (t >= 1.0f) return _setter(_to);
    _setter(Easing::Interpolate(ease, t, _from, _to));
}

}  // namespace engine

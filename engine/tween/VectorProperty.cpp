/*
 * Drives a Vector3: Capture reads the start and settles the end, and Apply blends between them
 * with the ease.
 */
#include "engine/tween/VectorProperty.h"

#include "engine/tween/Easing.h"

namespace engine {

VectorProperty::VectorProperty(Getter getter, Setter setter, Vector3 to, bool angular)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _target(to),
      _to(to),
      _angular(angular) {}

void VectorProperty::Capture() {
    if (_getter) _from = _getter();
    if (!_angular) {
        _to = _target;
        return;
    }
    // Depends on the captured start, so the constructor cannot work it out.
    _to = {ShortestEnd(_from.x, _target.x), ShortestEnd(_from.y, _target.y),
           ShortestEnd(_from.z, _target.z)};
}

void VectorProperty::Apply(Ease ease, float t) {
    if (!_setter) return;
    // The ends bypass the easing, so they are written without rounding error.
    if (t <= 0.0f) return _setter(_from);
    if (t >= 1.0f) return _setter(_to);
    _setter(Easing::Interpolate(ease, t, _from, _to));
}

}  // namespace engine

#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = _owner.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::localEulerAngles() const {
    return {NormalizeDegrees(_localEuler.x), NormalizeDegrees(_localEuler.y),
            NormalizeDegrees(_localEuler.z)};
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return localRotation();
    return _rotated ? p->rotation() * localRotation() : p->rotation();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().Scaled(_localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled = local.Scaled(_localScale);
    const Vector3 inParent = _localPosition + (_rotated ? localRotation() * scaled : scaled);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 offset = inParent - _localPosition;
    const Vector3 unrotated = _rotated ? localRotation().Inverse() * offset : offset;
    const auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

}  // namespace engine

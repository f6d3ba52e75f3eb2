/*
 * Converts points, rotations and scales between an object's local space and the world by walking
 * up the chain of parents. No world values are cached, so a query reflects the current placement
 * of the ancestors, at a cost that grows with depth.
 */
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
    // An unrotated node passes its parent's rotation on, saving a product with the identity.
    return _rotated ? p->rotation() * localRotation() : p->rotation();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().Scaled(_localScale) : _localScale;
}

// Scale, then rotation, then offset, then the same in each parent. Local (1, 0, 0) at scale 2, yaw
// 90 and position (5, 0, 0) gives about (5, 0, -2) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled = local.Scaled(_localScale);
    const Vector3 inParent = _localPosition + (_rotated ? localRotation() * scaled : scaled);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::FromParent(Vector3 inParent) const {
    const Vector3 offset = inParent - _localPosition;
    const Vector3 unrotated = _rotated ? localRotation().Inverse() * offset : offset;
    // Dividing by one changes nothing, and most nodes are not scaled.
    if (_localScale.x == 1.0f && _localScale.y == 1.0f && _localScale.z == 1.0f) return unrotated;
    // An axis scaled to 0 has lost its coordinate; 0 stands in for it instead of infinity or NaN.
    const auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    return FromParent(p ? p->InverseTransformPoint(world) : world);
}

void Transform::InverseTransformPoints(Vector3& a, Vector3& b) const {
    if (const Transform* p = parent()) p->InverseTransformPoints(a, b);
    a = FromParent(a);
    b = FromParent(b);
}

// _localPosition is already in the parent's space, so the walk starts at the parent and leaves out
// this node's own rotation and scale.
Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

}  // namespace engine

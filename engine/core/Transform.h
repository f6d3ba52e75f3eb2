#pragma once

#include <cstring>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Placement of a GameObject relative to its parent. Rotation is kept as Euler angles in
// degrees (read back normalised to [0, 360)).
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& gameObject() const { return _owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 localEulerAngles() const;
    float localYaw() const { return NormalizeDegrees(_localEuler.y); }  // localEulerAngles().y
    void SetLocalEulerAngles(Vector3 degrees) {
        // Poses set the same angles every frame; the rotation of the same bits is the same.
        if (std::memcmp(&degrees, &_localEuler, sizeof degrees) == 0) return;
        _localEuler = degrees;
        _localRotation = Quaternion::Euler(degrees);
        _rotated = degrees.x != 0.0f || degrees.y != 0.0f || degrees.z != 0.0f;
    }
    // One angle, the other two kept as they were set.
    void SetLocalYaw(float degrees) {
        SetLocalEulerAngles({_localEuler.x, degrees, _localEuler.z});
    }
    void SetLocalRoll(float degrees) {
        SetLocalEulerAngles({_localEuler.x, _localEuler.y, degrees});
    }
    const Quaternion& localRotation() const { return _localRotation; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    // The object's up and right directions in world space.
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Two world points into local space, in place, in one walk up the parents; each comes out
    // exactly as InverseTransformPoint would give it.
    void InverseTransformPoints(Vector3& a, Vector3& b) const;
    // A point in the parent's space into this transform's local space: the last step of
    // InverseTransformPoint, for callers that bring points into one parent's space once for
    // many of its children.
    Vector3 FromParent(Vector3 inParent) const;

private:
    GameObject& _owner;
    Vector3 _localPosition;
    Vector3 _localEuler;
    Quaternion _localRotation;  // kept in step with _localEuler
    bool _rotated = false;      // false: _localRotation is the identity, and rotating is skipped
    Vector3 _localScale = Vector3::one();
};

}  // namespace engine

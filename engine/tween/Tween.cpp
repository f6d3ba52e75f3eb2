/*
 * Builds tweens for transforms and for free values and hands them to TweenService. Each factory
 * wraps its callbacks and end value in a property object and adds it under a target: the
 * transform's game object, or the object passed in. The transform lambdas hold a plain pointer,
 * which does not keep the transform alive. Stopping and querying tweens goes straight to the
 * service.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/FloatProperty.h"
#include "engine/tween/IntProperty.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/VectorProperty.h"

namespace engine {

namespace {

// The target is the game object rather than the transform, so the move, scale and rotate tweens of
// one object share a single target.
TweenHandle AddFloat(Transform& transform, FloatProperty::Getter getter,
                     FloatProperty::Setter setter, float to, float duration, bool angular = false) {
    return TweenService::Instance().Add(
        transform.gameObject(),
        std::make_unique<FloatProperty>(std::move(getter), std::move(setter), to, angular),
        duration);
}

// One property carries all three components, so they share a duration and a curve; separate X and
// Y tweens can differ in both.
TweenHandle AddVector(Transform& transform, VectorProperty::Getter getter,
                      VectorProperty::Setter setter, Vector3 to, float duration,
                      bool angular = false) {
    return TweenService::Instance().Add(
        transform.gameObject(),
        std::make_unique<VectorProperty>(std::move(getter), std::move(setter), to, angular),
        duration);
}

// Without a parent the local angles are already the world angles. Reading them directly avoids a
// conversion from a quaternion, which can return other angles for the same rotation.
Vector3 WorldEuler(const Transform& t) {
    return t.parent() ? t.rotation().EulerAngles() : t.localEulerAngles();
}

void SetWorldEuler(Transform& t, Vector3 euler) {
    const Transform* parent = t.parent();
    if (!parent) return t.SetLocalEulerAngles(euler);
    // World rotation is parent times local, so the parent's inverse goes in front. With the parent
    // at 30 degrees and 90 wanted about the same axis, the local angle becomes 60.
    const Quaternion local = parent->rotation().Inverse() * Quaternion::Euler(euler);
    t.SetLocalEulerAngles(local.EulerAngles());
}

}  // namespace

TweenHandle Tween::MoveTo(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return AddVector(
        transform, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to,
        duration);
}

TweenHandle Tween::MoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    // The getter is only stored here. The start is read when the property captures it, not when
    // MoveX is called.
    return AddFloat(
        transform, [t] { return t->position().x; },
        [t](float x) {
            // The position is read afresh for each write and only x is replaced, so a MoveY
            // running at the same time keeps its effect.
            Vector3 p = t->position();
            p.x = x;
            t->SetPosition(p);
        },
        to, duration);
}

TweenHandle Tween::MoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return AddFloat(
        transform, [t] { return t->position().y; },
        [t](float y) {
            Vector3 p = t->position();
            p.y = y;
            t->SetPosition(p);
        },
        to, duration);
}

// The end is relative to the parent, so it travels along when the parent moves during the tween,
// whereas MoveTo aims at a fixed world position.
TweenHandle Tween::LocalMoveTo(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return AddVector(
        transform, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
        to, duration);
}

TweenHandle Tween::LocalMoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return AddFloat(
        transform, [t] { return t->localPosition().x; },
        [t](float x) {
            Vector3 p = t->localPosition();
            p.x = x;
            t->SetLocalPosition(p);
        },
        to, duration);
}

TweenHandle Tween::LocalMoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return AddFloat(
        transform, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        to, duration);
}

TweenHandle Tween::ScaleTo(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return AddVector(
        transform, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to,
        duration);
}

TweenHandle Tween::ScaleTo(Transform& transform, float to, float duration) {
    // A target of 2 becomes (2, 2, 2), so an uneven scale such as (1, 3, 1) ends up even.
    return ScaleTo(transform, Vector3{to, to, to}, duration);
}

TweenHandle Tween::ScaleX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return AddFloat(
        transform, [t] { return t->localScale().x; },
        [t](float x) {
            Vector3 s = t->localScale();
            s.x = x;
            t->SetLocalScale(s);
        },
        to, duration);
}

TweenHandle Tween::ScaleY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return AddFloat(
        transform, [t] { return t->localScale().y; },
        [t](float y) {
            // A copy of the scale taken at the start would put back old x and z values on each
            // update and undo a ScaleX running alongside.
            Vector3 s = t->localScale();
            s.y = y;
            t->SetLocalScale(s);
        },
        to, duration);
}

// The world helpers make `euler` a world rotation even below a turned parent. The final `true`
// marks the values as angles.
TweenHandle Tween::RotateTo(Transform& transform, Vector3 euler, float duration) {
    Transform* t = &transform;
    return AddVector(
        transform, [t] { return WorldEuler(*t); }, [t](Vector3 e) { SetWorldEuler(*t, e); }, euler,
        duration, true);
}

TweenHandle Tween::LocalRotateTo(Transform& transform, Vector3 euler, float duration) {
    Transform* t = &transform;
    return AddVector(
        transform, [t] { return t->localEulerAngles(); },
        [t](Vector3 e) { t->SetLocalEulerAngles(e); }, euler, duration, true);
}

TweenHandle Tween::LocalRotateYTo(Transform& transform, float yaw, float duration) {
    Transform* t = &transform;
    // The start comes from localYaw, but the result goes into y of the Euler angles, with x and z
    // as they stand at that moment.
    return AddFloat(
        transform, [t] { return t->localYaw(); },
        [t](float y) {
            Vector3 e = t->localEulerAngles();
            e.y = y;
            t->SetLocalEulerAngles(e);
        },
        yaw, duration, true);
}

// The value is not treated as an angle: a linear tween from 350 to 10 passes through 180 halfway.
TweenHandle Tween::Float(const Object& target, std::function<float()> getter,
                         std::function<void(float)> setter, float to, float duration) {
    return TweenService::Instance().Add(
        target, std::make_unique<FloatProperty>(std::move(getter), std::move(setter), to),
        duration);
}

// There is no getter, so Capture leaves `from` as given here, even if the real value has changed
// by the time the tween starts.
TweenHandle Tween::Float(const Object& target, float from, float to, float duration,
                         std::function<void(float)> onStep) {
    return TweenService::Instance().Add(
        target, std::make_unique<FloatProperty>(from, to, std::move(onStep)), duration);
}

TweenHandle Tween::Vector(const Object& target, std::function<Vector3()> getter,
                          std::function<void(Vector3)> setter, Vector3 to, float duration) {
    return TweenService::Instance().Add(
        target, std::make_unique<VectorProperty>(std::move(getter), std::move(setter), to),
        duration);
}

// onStep must accept repeats: counting linearly from 0 to 3, t 0.4 gives 1.2 and t 0.45 gives
// 1.35, and both arrive as 1.
TweenHandle Tween::Int(const Object& target, int from, int to, float duration,
                       std::function<void(int)> onStep) {
    return TweenService::Instance().Add(
        target, std::make_unique<IntProperty>(from, to, std::move(onStep)), duration);
}

void Tween::Kill(const TweenHandle& handle, bool complete) {
    TweenService::Instance().Kill(handle, complete);
}

// Tweens made from a Transform were added under its game object, so that is the target to pass for
// them.
size_t Tween::KillTweensOf(const Object& target, bool complete) {
    return TweenService::Instance().KillTweensOf(target, complete);
}

bool Tween::IsTweening(const Object& target) {
    return TweenService::Instance().IsTweening(target);
}

}  // namespace engine

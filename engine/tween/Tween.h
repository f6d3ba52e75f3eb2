#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;

// Starts tweens. Each call reads like the animation and returns a handle to configure it:
//
//   Tween::ScaleTo(icon, 1.2f, 0.3f).Ease(Ease::OutBack).Delay(0.1f);
//   Tween::Float(image, [&] { return image.alpha(); }, [&](float a) { image.SetAlpha(a); },
//                0.0f, 0.5f).Unscaled().OnComplete(hide);
//
// Transform tweens belong to the transform's GameObject; generic tweens to the object
// passed in. Start values are read when a tween starts, after its delay. Every tween eases
// with OutQuad unless told otherwise.
class Tween {
public:
    Tween() = delete;

    static TweenHandle MoveTo(Transform& transform, Vector3 to, float duration);
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveTo(Transform& transform, Vector3 to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);

    static TweenHandle ScaleTo(Transform& transform, Vector3 to, float duration);
    static TweenHandle ScaleTo(Transform& transform, float to, float duration);
    static TweenHandle ScaleX(Transform& transform, float to, float duration);
    static TweenHandle ScaleY(Transform& transform, float to, float duration);

    // Rotations in Euler degrees; every axis turns by the shortest way.
    static TweenHandle RotateTo(Transform& transform, Vector3 euler, float duration);
    static TweenHandle LocalRotateTo(Transform& transform, Vector3 euler, float duration);
    static TweenHandle LocalRotateYTo(Transform& transform, float yaw, float duration);

    // Any float property: alpha, fill amount, slider value, anchored x...
    static TweenHandle Float(const Object& target, std::function<float()> getter,
                             std::function<void(float)> setter, float to, float duration);
    // A float counted between two given values.
    static TweenHandle Float(const Object& target, float from, float to, float duration,
                             std::function<void(float)> onStep);
    static TweenHandle Vector(const Object& target, std::function<Vector3()> getter,
                              std::function<void(Vector3)> setter, Vector3 to, float duration);
    // An integer counted from `from` to `to`; `onStep` gets the rounded value on every update.
    static TweenHandle Int(const Object& target, int from, int to, float duration,
                           std::function<void(int)> onStep);

    static void Kill(const TweenHandle& handle, bool complete = false);
    // Returns how many tweens were killed.
    static size_t KillTweensOf(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// How shooters move their bullets: place at the start, tween the world position to the end
// over the flight time (default easing), and call back on arrival.
class BulletFlight {
public:
    BulletFlight() = delete;

    static constexpr float kZ = 2.0f;

    // Arrival is not called when the bullet object is destroyed in flight; a null bullet does
    // not fly at all.
    static void Fly(engine::GameObject* bullet, engine::Vector3 start, engine::Vector3 end,
                    float duration, std::function<void()> arrive);
    // `point` with z = kZ.
    static engine::Vector3 AtEffectDepth(engine::Vector3 point);
    // Puts an effect at `at`; nothing for a null effect.
    static void Place(engine::GameObject* effect, engine::Vector3 at);
    // Puts an effect at the target's world x and y with the given z.
    static void PlaceAtTarget(engine::GameObject* effect, const engine::GameObject* target,
                              float z);
    // K: 1 + DamageAddPer of the attacker's combo component; 1 without one.
    static float ComboOf(const engine::GameObject* attacker);
};

}  // namespace Tezmo

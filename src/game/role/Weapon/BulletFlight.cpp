/*
 * Gives the weapons their shared bullet geometry and motion: a shooter brings its points to one
 * depth, starts the flight with Fly and does its striking in the callback it passes.
 */
#include "game/role/Weapon/BulletFlight.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/role/IComboFactor.h"

namespace Tezmo {

void BulletFlight::Fly(engine::GameObject* bullet, engine::Vector3 start, engine::Vector3 end,
                       float duration, std::function<void()> arrive) {
    if (!bullet) return;
    bullet->transform().SetPosition(start);
    // The callback outlives this call, so the shooters capture engine::Ref handles and check them
    // on arrival.
    engine::Tween::MoveTo(bullet->transform(), end, duration).OnComplete(std::move(arrive));
}

engine::Vector3 BulletFlight::AtEffectDepth(engine::Vector3 point) {
    return {point.x, point.y, kZ};
}

void BulletFlight::Place(engine::GameObject* effect, engine::Vector3 at) {
    if (effect) effect->transform().SetPosition(at);
}

void BulletFlight::PlaceAtTarget(engine::GameObject* effect, const engine::GameObject* target,
                                 float z) {
    if (!effect || !target) return;
    const engine::Vector3 at = target->transform().position();
    effect->transform().SetPosition({at.x, at.y, z});
}

// A DamageAddPer of 0.25 gives 1.25, and a null attacker gives the neutral factor 1.
float BulletFlight::ComboOf(const engine::GameObject* attacker) {
    const IComboFactor* combo = attacker ? attacker->GetComponent<IComboFactor>() : nullptr;
    return combo ? 1.0f + combo->DamageAddPer() : 1.0f;
}

}  // namespace Tezmo

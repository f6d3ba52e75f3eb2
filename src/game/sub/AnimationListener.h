#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Tezmo {

// Sits on the animated model node of an actor and turns its clips' events into game events:
// "Attack" with a message name sends that message (the hero's skills strike on
// "SKILL_*_ATK"); "MonsterAttack" lets the actor on the parent node strike.
class AnimationListener : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kAttackEvent = "Attack";
    static constexpr std::string_view kMonsterAttackEvent = "MonsterAttack";

    // Sends `message` on the bus with an empty payload.
    void Attack(const std::string& message);
    // The parent node's IAnimationAttack strikes; nothing when the parent has none.
    void MonsterAttack();

    void OnAnimationEvent(const std::string& function, const std::string& argument) override;
};

}  // namespace Tezmo

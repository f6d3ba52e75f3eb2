/*
 * Routes animation clip events by function name, either to the message bus or to the actor above
 * this node; unknown names are only logged.
 */
#include "game/sub/AnimationListener.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/sub/IAnimationAttack.h"
#include "third/EventManager.h"

namespace Tezmo {

void AnimationListener::Attack(const std::string& message) {
    EventManager::Instance().SendMessage(message);
}

void AnimationListener::MonsterAttack() {
    // The component sits on the model node, so the attack handler is looked up one level up;
    // without a parent the event is dropped.
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    if (auto* man = parent->GetComponent<IAnimationAttack>()) man->AnimationAttackTrigger();
}

void AnimationListener::OnAnimationEvent(const std::string& function, const std::string& argument) {
    if (function == kAttackEvent) {
        Attack(argument);
        return;
    }
    if (function == kMonsterAttackEvent) {
        MonsterAttack();
        return;
    }
    engine::Log::Warning("AnimationListener on '{}': unknown clip event {}", gameObject().name(),
                         function);
}

}  // namespace Tezmo

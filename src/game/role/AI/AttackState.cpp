/*
 * Hands the chosen targets to a routine on the shared runner, which does the striking. SetTarget
 * has to come before OnEnter, since the list is copied there.
 */
#include "game/role/AI/AttackState.h"

#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/role/Monster.h"
#include "third/EventManager.h"

namespace Tezmo {

void AttackState::SetTarget(std::vector<engine::GameObject*> targets) {
    _targets.assign(targets.begin(), targets.end());
}

void AttackState::OnEnter() {
    CoroutineRunner::Instance()->StartRoutine(attack(m_Monster(), _targets));
}

// Static and taking its parameters by value: the coroutine frame keeps its own copies, so the
// state may be destroyed during a wait.
engine::Routine AttackState::attack(engine::Ref<Monster> monster,
                                    std::vector<engine::Ref<engine::GameObject>> targets) {
    if (monster) {
        if (engine::GameObject* target = first_enemy(*monster, targets)) {
            monster->Turn(target->transform().position());
            co_await engine::WaitForSeconds(kTurnWait);
        }
    }
    // Stays 0 when the monster is gone after the turn, and the end message is still sent.
    float duration = 0.0f;
    if (monster) {
        monster->Attack(targets);
        duration = monster->GetDuration();
        engine::Log::Debug("duration {}", duration);
    }
    co_await engine::WaitForSeconds(duration);
    EventManager::Instance().SendMessage(MessageType::LOCAL_MONSTER_ACTEND);
}

engine::GameObject* AttackState::first_enemy(
    const Monster& monster, const std::vector<engine::Ref<engine::GameObject>>& targets) {
    const IAttr* own = monster.Attr();
    // A monster without attributes counts as camp 0: a target of camp 1 is then an enemy, one of
    // camp 0 is passed over.
    const int camp = own ? own->Camp : 0;
    for (const engine::Ref<engine::GameObject>& target : targets) {
        engine::GameObject* node = target.Get();
        const Man* man = node ? node->GetComponent<Man>() : nullptr;
        const IAttr* attr = man ? man->Attr() : nullptr;
        if (attr && attr->Camp != camp) return node;
    }
    return nullptr;
}

}  // namespace Tezmo

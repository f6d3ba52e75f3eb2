/*
 * Asks the AI for a new idle state as soon as it is entered; the stored target plays no part.
 */
#include "game/role/AI/HitState.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/role/AI/AI.h"
#include "game/role/AI/IdleState.h"

namespace Tezmo {

void HitState::SetTarget(engine::GameObject* target) {
    _target = target;
}

void HitState::OnEnter() {
    AI* ai = m_AI.Get();
    if (ai) ai->SwitchState(std::make_shared<IdleState>(ai));
}

}  // namespace Tezmo

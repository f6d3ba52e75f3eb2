/*
 * Puts the monster at rest and then sends its node to the listeners; without a monster it does
 * neither.
 */
#include "game/role/AI/IdleState.h"

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "game/role/Monster.h"
#include "third/EventManager.h"

namespace Tezmo {

void IdleState::OnEnter() {
    Monster* monster = m_Monster();
    if (!monster) return;
    monster->Idle();
    engine::GameObject* node = &monster->gameObject();
    EventManager::Instance().SendMessage(MessageType::LOCAL_HPWIDGET_POS, MessageData{node});
}

}  // namespace Tezmo

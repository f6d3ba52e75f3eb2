/*
 * Ties a state to its AI and looks the monster up through it at each call.
 */
#include "game/role/AI/IAIState.h"

#include "game/role/AI/AI.h"

namespace Tezmo {

IAIState::IAIState(AI* ai, FsmState fsmState) : m_AI(ai), _fsmState(fsmState) {}

Monster* IAIState::m_Monster() const {
    const AI* ai = m_AI.Get();
    return ai ? ai->GetMonster() : nullptr;
}

}  // namespace Tezmo

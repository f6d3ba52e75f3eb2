/*
 * Drives one monster's current state: switches run exit, then enter, and the frame update reaches
 * whichever state is recorded.
 */
#include "game/role/AI/AI.h"

#include <utility>

#include "game/role/AI/IAIState.h"
#include "game/role/AI/IdleState.h"
#include "game/role/Monster.h"

namespace Tezmo {

void AI::Init(Monster* monster) {
    _monster = monster;
}

void AI::SwitchState(std::shared_ptr<IAIState> state) {
    if (!state || state == _state) return;
    // Held here so the state being left lives through its own OnExit.
    const std::shared_ptr<IAIState> previous = _state;
    if (previous) previous->OnExit();
    state->OnEnter();
    _fsmState = state->GetFsmState();
    _state = std::move(state);
}

void AI::OnUpdate() {
    if (_state) _state->OnUpdate();
}

void AI::OnRelease() {
    // Emptied before OnExit runs, so a release made from inside it finds no state to leave a
    // second time.
    const std::shared_ptr<IAIState> state = std::exchange(_state, nullptr);
    if (state) state->OnExit();
}

void AI::OnAttackEnd() {
    SwitchState(std::make_shared<IdleState>(this));
}

}  // namespace Tezmo

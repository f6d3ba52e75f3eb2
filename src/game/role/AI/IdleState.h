#pragma once

#include "game/role/AI/IAIState.h"

namespace Tezmo {

// Standing still between actions. Entering it stops the walk animation and tells the battle
// screen to move the monster's hit-point bar to where the monster now stands.
class IdleState : public IAIState {
public:
    explicit IdleState(AI* ai) : IAIState(ai, FsmState::Idle) {}

    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
};

}  // namespace Tezmo

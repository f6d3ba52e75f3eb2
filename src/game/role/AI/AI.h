#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GameEnums.h"
#include "game/role/IMonsterAttackEnd.h"

namespace Tezmo {

class IAIState;
class Monster;

// A monster's state machine: idle, moving toward the hero or attacking him. The monster
// system switches it to a new move state when the monsters' phase begins and forwards the
// frame to it.
//
// A switch records the new state only once its OnEnter has returned, so a switch made inside
// OnEnter (a move state that attacks at once or whose walk ends in its first step) is
// overwritten by the outer one. Nothing relies on the recorded state.
class AI : public engine::Component, public IMonsterAttackEnd {
public:
    void Init(Monster* monster);
    Monster* GetMonster() const { return _monster.Get(); }

    // Ignores null and the current state; otherwise leaves the current state, enters the new
    // one and then records it.
    void SwitchState(std::shared_ptr<IAIState> state);
    void OnUpdate();
    // Leaves the current state (its walk stops) and forgets it.
    void OnRelease();
    FsmState GetFsmState() const { return _fsmState; }
    IAIState* CurrentState() const { return _state.get(); }

    // The attack clip has played through: back to idle.
    void OnAttackEnd() override;

protected:
    // A walk runs on the shared routine runner, so it must not outlive its monster.
    void OnDestroy() override { OnRelease(); }

private:
    engine::Ref<Monster> _monster;
    std::shared_ptr<IAIState> _state;
    FsmState _fsmState = FsmState::Idle;
};

}  // namespace Tezmo

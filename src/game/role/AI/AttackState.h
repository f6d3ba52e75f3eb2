#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/role/AI/IAIState.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// Striking the hero from a foothold. The attack runs as a routine of its own that goes on
// when the attack clip's end has already left this state: it turns the monster toward the
// first enemy among the targets, attacks them all, waits the monster's attack time and ends
// the monster's action.
class AttackState : public IAIState {
public:
    static constexpr float kTurnWait = 0.2f;

    explicit AttackState(AI* ai) : IAIState(ai, FsmState::Attack) {}

    void SetTarget(std::vector<engine::GameObject*> targets);
    const std::vector<engine::Ref<engine::GameObject>>& Targets() const { return _targets; }

    void OnEnter() override;
    void OnUpdate() override {}
    // The attack routine is not stopped: it still has to end the action.
    void OnExit() override {}

private:
    static engine::Routine attack(engine::Ref<Monster> monster,
                                  std::vector<engine::Ref<engine::GameObject>> targets);
    static engine::GameObject* first_enemy(
        const Monster& monster, const std::vector<engine::Ref<engine::GameObject>>& targets);

    std::vector<engine::Ref<engine::GameObject>> _targets;
};

}  // namespace Tezmo

#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/Coordinate.h"
#include "game/role/AI/IAIState.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class CheckerBoard;
class SuperMan;

// A monster's action in the monsters' phase. On a foothold toward the hero it attacks (when it
// may move at all); elsewhere it walks up to Speed cells toward the nearest placeable
// foothold and stops on reaching it, so walking and striking never share a turn. Every way
// through ends the action with exactly one "LOCAL_MONSTER_ACTEND".
class MoveState : public IAIState {
public:
    static constexpr float kTurnWait = 0.2f;
    static constexpr float kMoveWait = 0.2f;

    explicit MoveState(AI* ai) : IAIState(ai, FsmState::Move) {}

    void OnEnter() override;
    void OnUpdate() override {}
    // Stops the walk, if one was started.
    void OnExit() override;

private:
    // The walk, run on the shared routine runner: it plans once, in its first step, then
    // steps cell by cell. It keeps handles only, never the state, which may be gone by then.
    static engine::Routine walk(engine::Ref<AI> ai, engine::Ref<Monster> monster,
                                engine::Ref<CheckerBoard> board, engine::Ref<SuperMan> hero);
    // Switches the AI to a new idle state and ends the monster's action.
    static void end_action(AI* ai);
    void attack();

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _monsterRoot;
    engine::Ref<CheckerBoard> _checkerBoard;
    engine::RoutineHandle _walk;
};

}  // namespace Tezmo

#pragma once

#include "engine/core/Object.h"
#include "game/GameEnums.h"

namespace Tezmo {

class AI;
class Monster;

// One state of a monster's state machine. The AI enters and leaves it; it drives the monster
// the AI was given.
class IAIState {
public:
    IAIState(AI* ai, FsmState fsmState);
    virtual ~IAIState() = default;
    IAIState(const IAIState&) = delete;
    IAIState& operator=(const IAIState&) = delete;

    FsmState GetFsmState() const { return _fsmState; }

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;

protected:
    // The monster of the owning AI; null once either is gone.
    Monster* m_Monster() const;

    engine::Ref<AI> m_AI;

private:
    FsmState _fsmState;
};

}  // namespace Tezmo

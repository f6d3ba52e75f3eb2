#pragma once

#include "engine/core/Object.h"
#include "game/role/AI/IAIState.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// Being struck: the monster goes straight back to idle.
class HitState : public IAIState {
public:
    explicit HitState(AI* ai) : IAIState(ai, FsmState::Hit) {}

    void SetTarget(engine::GameObject* target);
    engine::GameObject* Target() const { return _target.Get(); }

    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}

private:
    engine::Ref<engine::GameObject> _target;
};

}  // namespace Tezmo

#pragma once

#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

struct ChainParam;

// After a critical blow: every struck non-boss whose share of hit points left is below S is
// finished off.
class ExecutionChain : public IChain, public IEndChain {
public:
    static constexpr int kExecutionDamage = 999999;
    static constexpr float kEffectZ = 2.0f;

    ExecutionChain() = default;

    void EndChain(ChainParam& param) override;

private:
    bool is_weak(const engine::GameObject& target) const;
};

}  // namespace Tezmo

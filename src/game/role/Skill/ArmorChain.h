#pragma once

#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

struct ChainParam;

// After a blow: an armour shield for the attacker, ceil(S x kills x base armour), that lasts
// until he is next hit. The battle screen hears of the gain, also when it is 0.
class ArmorChain : public IChain, public IEndChain {
public:
    static constexpr float kEffectZ = 2.0f;

    ArmorChain() = default;

    void EndChain(ChainParam& param) override;

    // k: the entries that are no living actor (the blow has been dealt, so its kills count).
    static int CountFallen(const ChainParam& param);

private:
    static void raise_shield(engine::GameObject& attacker, int armor);
};

}  // namespace Tezmo

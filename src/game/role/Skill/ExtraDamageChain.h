#pragma once

#include "game/role/Skill/IChain.h"

namespace Tezmo {

struct ChainParam;

// Raises the damage of the bullets that carry it when they strike a target that is not next to
// the attacker. It has no action of its own: the bullet-hit rule reads its strength.
class ExtraDamageChain : public IChain {
public:
    ExtraDamageChain() = default;

    // Does nothing; nothing calls it.
    void EndChain(ChainParam& param);
};

}  // namespace Tezmo

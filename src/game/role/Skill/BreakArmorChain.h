#pragma once

#include "game/role/Skill/IChain.h"

namespace Tezmo {

struct ChainParam;

// Lets the skills that carry it ignore part of their targets' armour. It has no action of its
// own: the missile and whirlwind rules read its strength.
class BreakArmorChain : public IChain {
public:
    BreakArmorChain() = default;

    // Does nothing; nothing calls it.
    void EndChain(ChainParam& param);
};

}  // namespace Tezmo

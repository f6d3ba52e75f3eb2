#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Coordinate.h"
#include "game/role/IAttr.h"

namespace Tezmo {

class IBuff;
class IChain;

// What an attack hands to the chains it triggers. Each sender fills only the fields its
// chains read; the lists start empty.
struct ChainParam {
    engine::Ref<engine::GameObject> Attacker;
    engine::Ref<engine::GameObject> Target;
    // The main target's cell (X = row, Y = col).
    Tezmo::Coordinate Coordinate;
    std::vector<engine::Ref<engine::GameObject>> Targets;
    int Damage = 0;
    // The attacker's effective attributes for this blow.
    IAttr Attr;
    std::vector<std::shared_ptr<IBuff>> Buffs;
    std::vector<std::shared_ptr<IChain>> Chains;
    bool IsCriti = false;
};

}  // namespace Tezmo

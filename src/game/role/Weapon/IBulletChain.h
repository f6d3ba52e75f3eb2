#pragma once

#include <memory>
#include <vector>

#include "game/role/ChainParam.h"

namespace Tezmo {

// What a bullet needs of a chain it carries: the chain's table id, its strength value S, its
// record's InheritLimit, and, for an end chain, the action it runs when the bullet lands.
class IBulletChain {
public:
    virtual ~IBulletChain() = default;
    virtual int GetChainId() const = 0;
    virtual float GetStrengthValue() const = 0;
    virtual int GetInheritLimit() const = 0;
    // False for start chains and for chains that act only through the damage rules.
    virtual bool IsEndChain() const = 0;
    virtual void EndChain(ChainParam& param) = 0;
};

// A chain list as skills and bullets share it: a bullet keeps the shooter's list object, so a
// chain gained while it flies is carried too.
using BulletChainList = std::vector<std::shared_ptr<IBulletChain>>;

}  // namespace Tezmo

#pragma once

#include "game/role/DamageInfo.h"

namespace Tezmo {

// Something a blow can strike: the hero, a monster or a brick.
class IHit {
public:
    virtual ~IHit() = default;
    virtual void Hit(const DamageInfo& info) = 0;
};

}  // namespace Tezmo

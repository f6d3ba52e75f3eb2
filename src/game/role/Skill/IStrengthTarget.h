#pragma once

#include "game/role/IAttr.h"

namespace Tezmo {

// The hero as the strengths reach him: the component on the hero's object that carries his
// attribute record. Props find it in the scene, the growth component on its own object.
class IStrengthTarget {
public:
    virtual ~IStrengthTarget() = default;
    // The hero's attributes; null while they are not set.
    virtual IAttr* GetHeroAttr() = 0;
};

}  // namespace Tezmo

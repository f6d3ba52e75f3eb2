#pragma once

#include <memory>
#include <vector>

#include "game/system/DamageSystem.h"

namespace Tezmo {

class ISkill;

// What the hero and his bullets read of his strengths: the buff totals, and the skills in the
// order they were gained. The hero's StrengthSystem is read through StrengthSystemSource.
class IHeroStrength {
public:
    virtual ~IHeroStrength() = default;
    virtual BuffTotals GetBuffValue() const = 0;
    virtual std::vector<std::shared_ptr<ISkill>> GetSkills() const = 0;
};

}  // namespace Tezmo

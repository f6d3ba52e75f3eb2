#pragma once

#include <memory>
#include <vector>

#include "game/role/IHeroSkill.h"
#include "game/system/DamageSystem.h"

namespace Tezmo {

// What the hero and his bullets read of the hero's strength system: the buff totals, and the
// skills in the order the system keeps them.
class IHeroStrength {
public:
    virtual ~IHeroStrength() = default;
    virtual BuffTotals GetBuffValue() const = 0;
    virtual std::vector<std::shared_ptr<IHeroSkill>> GetSkills() const = 0;
};

}  // namespace Tezmo

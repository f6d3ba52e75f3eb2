#pragma once

#include <memory>
#include <vector>

#include "game/role/IHeroStrength.h"

namespace Tezmo {

class StrengthSystem;

// The hero's StrengthSystem as the hero reads it. The system belongs to the growth component
// on the hero's object, which outlives every use the hero makes of it.
class StrengthSystemSource : public IHeroStrength {
public:
    explicit StrengthSystemSource(StrengthSystem* system) : _system(system) {}

    StrengthSystem* System() const { return _system; }
    BuffTotals GetBuffValue() const override;
    std::vector<std::shared_ptr<ISkill>> GetSkills() const override;

private:
    StrengthSystem* _system;
};

}  // namespace Tezmo

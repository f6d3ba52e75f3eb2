/*
 * Passes reads on to the StrengthSystem it was given and answers with empty results when that
 * pointer is null.
 */
#include "game/role/StrengthSystemSource.h"

#include "game/role/Skill/ISkill.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo {

BuffTotals StrengthSystemSource::GetBuffValue() const {
    return _system ? _system->GetBuffValue() : BuffTotals{};
}

std::vector<std::shared_ptr<ISkill>> StrengthSystemSource::GetSkills() const {
    std::vector<std::shared_ptr<ISkill>> skills;
    if (!_system) return skills;
    // The ids are dropped; the skills keep the container's own order.
    for (const auto& [id, skill] : _system->GetSkills())
        skills.push_back(skill);
    return skills;
}

}  // namespace Tezmo

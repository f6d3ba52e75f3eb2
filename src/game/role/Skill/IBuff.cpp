/*
 * Keeps its own copy of the record from construction on; after Release the id reads 0 and Record
 * gives null, while attribute and value stay.
 */
#include "game/role/Skill/IBuff.h"

#include "game/role/Skill/StrengthRecord.h"

namespace Tezmo {

IBuff::IBuff(int id, int /*lv*/) : m_HeroSkillData(StrengthRecord::Find(id, "IBuff")) {}

int IBuff::GetBuffId() const {
    return m_HeroSkillData ? m_HeroSkillData->Id : 0;
}

const Framework::Scripts::Table::Data::HeroSkillData* IBuff::Record() const {
    return m_HeroSkillData ? &*m_HeroSkillData : nullptr;
}

void IBuff::Release() {
    m_HeroSkillData.reset();
}

}  // namespace Tezmo

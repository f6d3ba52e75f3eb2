/*
 * Ids other than 8 and 17 keep the base's Attack, and without a record the value stays 0.
 */
#include "game/role/Skill/SkillBuff.h"

#include "game/system/DamageSystem.h"

namespace Tezmo {

SkillBuff::SkillBuff(int id, int lv) : IBuff(id, lv) {
    if (id == 8) m_Attribute = Attribute::Criti;
    if (id == 17) m_Attribute = Attribute::CritiDamage;
    if (!m_HeroSkillData) return;
    m_Value = DamageSystem::Strength(m_HeroSkillData->InitValue, m_HeroSkillData->Value, lv);
}

}  // namespace Tezmo

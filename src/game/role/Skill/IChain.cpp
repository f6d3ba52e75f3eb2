#include "game/role/Skill/IChain.h"

#include "game/role/Skill/IBuff.h"
#include "game/role/Skill/StrengthRecord.h"
#include "game/system/DamageSystem.h"

namespace Tezmo {

void IChain::OnRelease() {
    m_HeroSkillData.reset();
    m_Buffs.clear();
    m_Chains->clear();
}

void IChain::SetAttr(int id, int level) {
    m_HeroSkillData = StrengthRecord::Find(id, "IChain");
    m_Level = level;
}

int IChain::GetChainId() const {
    return m_HeroSkillData ? m_HeroSkillData->Id : 0;
}

float IChain::GetStrengthValue() const {
    if (!m_HeroSkillData) return 0.0f;
    // InitValue 1, Value 0.5 and level 2 give 1 + 0.5 * 2 = 2.
    return DamageSystem::Strength(m_HeroSkillData->InitValue, m_HeroSkillData->Value, m_Level);
}

bool IChain::GetLimitLevel() const {
    return m_HeroSkillData && m_HeroSkillData->InheritLimit > 0;
}

std::vector<int> IChain::GetPreIDs() const {
    if (!m_HeroSkillData) return {};
    return StrengthRecord::IdList(m_HeroSkillData->PreID);
}

const Framework::Scripts::Table::Data::HeroSkillData* IChain::Record() const {
    return m_HeroSkillData ? &*m_HeroSkillData : nullptr;
}

}  // namespace Tezmo

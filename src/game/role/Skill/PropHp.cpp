#include "game/role/Skill/PropHp.h"

#include <algorithm>
#include <any>

#include "common/MessageType.h"
#include "common/Saturating.h"
#include "game/role/Skill/IStrengthTarget.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"
#include "third/EventManager.h"

namespace Tezmo {

void PropHp::Excute() {
    if (!m_HeroSkillData) return;
    const Hero hero = find_hero();
    IAttr* attr = hero.target ? hero.target->GetHeroAttr() : nullptr;
    if (!attr) return;
    const int heal = DamageSystem::Ceil(m_HeroSkillData->Value * static_cast<float>(attr->MaxHp));
    attr->Hp = std::min(Saturating::Add(attr->Hp, heal), attr->MaxHp);
    EventManager::Instance().SendMessage(MessageType::LOCAL_HP_UPDATE, {std::any(attr->Hp)});
    place_at(EffectSystem::Instance().GetHpRestore(), *hero.object);
}

}  // namespace Tezmo

#include "game/role/Skill/PropGold.h"

#include <any>

#include "common/MessageType.h"
#include "game/system/EffectSystem.h"
#include "third/EventManager.h"

namespace Tezmo {

void PropGold::Excute() {
    if (!m_HeroSkillData) return;
    const Hero hero = find_hero();
    if (hero.object) place_at(EffectSystem::Instance().GetGetGold(), *hero.object);
    // false: the wave's gold bonus is not added to a prop's gold.
    const int gold = static_cast<int>(m_HeroSkillData->Value);
    EventManager::Instance().SendMessage(MessageType::LOCAL_GET_GOLD,
                                         {std::any(gold), std::any(false)});
}

}  // namespace Tezmo

/*
 * Gives the props their record and the means to reach the hero and to show an effect on him.
 */
#include "game/role/Skill/IProp.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/role/Skill/IStrengthTarget.h"
#include "game/role/Skill/StrengthRecord.h"

namespace Tezmo {

void IProp::SetAttr(int id, int /*lv*/) {
    m_HeroSkillData = StrengthRecord::Find(id, "IProp");
}

const Framework::Scripts::Table::Data::HeroSkillData* IProp::Record() const {
    return m_HeroSkillData ? &*m_HeroSkillData : nullptr;
}

IProp::Hero IProp::find_hero() {
    auto* target = engine::World::Instance().FindObjectOfType<IStrengthTarget>();
    // IStrengthTarget is no Component itself, so the cast goes across to the object's other base;
    // it also gives null when no target was found. The two fields of Hero are thus set together or
    // both null.
    auto* component = dynamic_cast<engine::Component*>(target);
    if (!component) return {};
    return {target, &component->gameObject()};
}

void IProp::place_at(engine::GameObject* effect, const engine::GameObject& hero) {
    if (effect) effect->transform().SetPosition(hero.transform().position());
}

}  // namespace Tezmo

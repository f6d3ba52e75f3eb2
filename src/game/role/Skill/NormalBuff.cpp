/*
 * Maps strengths 3 to 6 to an attribute at construction and takes the gain and the number of waves
 * from the record. Excute only moves the matching effect to the holder; it changes no attribute
 * and leaves Wave alone.
 */
#include "game/role/Skill/NormalBuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

namespace {

engine::GameObject* attribute_effect(Attribute attribute) {
    EffectSystem& effects = EffectSystem::Instance();
    switch (attribute) {
        case Attribute::Attack:
            return effects.GetAttackUp();
        case Attribute::Armor:
            return effects.GetArmorUp();
        case Attribute::Criti:
            return effects.GetCritiPerUp();
        case Attribute::CritiDamage:
            return effects.GetCritiDamageUp();
        // Health has no effect here and ends at the null below, which Excute skips.
        case Attribute::Health:
            break;
    }
    return nullptr;
}

}  // namespace

NormalBuff::NormalBuff(int id, int lv) : IBuff(id, lv) {
    switch (id) {
        case 3:
            m_Attribute = Attribute::Attack;
            break;
        case 4:
            m_Attribute = Attribute::Armor;
            break;
        case 5:
            m_Attribute = Attribute::Criti;
            break;
        case 6:
            m_Attribute = Attribute::CritiDamage;
            break;
        default:
            engine::Log::Warning("NormalBuff: strength {} names no attribute, it raises Attack",
                                 id);
            break;
    }
    // The attribute is chosen even without a record, but the value and Wave then stay 0.
    if (!m_HeroSkillData) return;
    // Taken as it stands: lv does not scale it, unlike the value of a SkillBuff.
    m_Value = m_HeroSkillData->Value;
    Wave = m_HeroSkillData->ActionLevel;
}

void NormalBuff::Excute(engine::GameObject* holder) {
    if (!holder) return;
    engine::GameObject* effect = attribute_effect(m_Attribute);
    if (effect) effect->transform().SetPosition(holder->transform().position());
}

}  // namespace Tezmo

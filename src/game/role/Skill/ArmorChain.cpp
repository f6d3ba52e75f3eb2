/*
 * Turns the kills of a blow into armour for the attacker. EndChain multiplies the count from
 * CountFallen by the attacker's armour and the strength, and raise_shield puts a positive result
 * on the attacker's widget. The message goes out last, when the widget already holds the gain.
 */
#include "game/role/Skill/ArmorChain.h"

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "game/GameEnums.h"
#include "game/role/ArmorWidget.h"
#include "game/role/ChainParam.h"
#include "game/role/Man.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"
#include "third/EventManager.h"

namespace Tezmo {

void ArmorChain::EndChain(ChainParam& param) {
    engine::GameObject* attacker = param.Attacker.Get();
    const Man* man = attacker ? attacker->GetComponent<Man>() : nullptr;
    const int baseArmor = man && man->Attr() ? man->Attr()->Armor : 0;
    const int fallen = CountFallen(param);
    // The base is the record's armour without any shield, so gains do not compound. Strength 0.5,
    // 3 fallen and armour 5 give 7.5, rounded up to 8.
    const int shield =
        DamageSystem::Ceil(GetStrengthValue() * static_cast<float>(fallen * baseArmor));
    if (shield > 0 && attacker) raise_shield(*attacker, shield);
    EventManager::Instance().SendMessage(
        MessageType::LOCAL_ATTR_UPDATE,
        MessageData{Attribute::Armor, static_cast<float>(shield), false});
}

int ArmorChain::CountFallen(const ChainParam& param) {
    int fallen = 0;
    for (const engine::Ref<engine::GameObject>& entry : param.Targets) {
        const engine::GameObject* target = entry.Get();
        // A destroyed entry is no target at all.
        if (!target) continue;
        const Man* man = target->GetComponent<Man>();
        // A target without a Man or a record counts as fallen as well.
        if (!man || !man->Attr() || man->Attr()->Hp <= 0) ++fallen;
    }
    return fallen;
}

void ArmorChain::raise_shield(engine::GameObject& attacker, int armor) {
    BulletFlight::PlaceAtTarget(EffectSystem::Instance().GetArmorHit(), &attacker, kEffectZ);
    auto* widget = attacker.GetComponent<ArmorWidget>();
    if (!widget) widget = attacker.AddComponent<ArmorWidget>();
    // Armour is added but the charge is set: a shield of 4 on a standing one of 8 makes 12, still
    // with one charge.
    widget->Armor += armor;
    widget->SetTimes(1);
}

}  // namespace Tezmo

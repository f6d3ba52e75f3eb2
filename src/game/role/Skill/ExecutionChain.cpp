#include "game/role/Skill/ExecutionChain.h"

#include "engine/core/GameObject.h"
#include "game/role/ChainParam.h"
#include "game/role/IHit.h"
#include "game/role/Man.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

void ExecutionChain::EndChain(ChainParam& param) {
    if (!param.IsCriti || param.Targets.empty()) return;
    const auto targets = param.Targets;
    for (const engine::Ref<engine::GameObject>& entry : targets) {
        engine::GameObject* target = entry.Get();
        if (!target || !is_weak(*target)) continue;
        auto* hit = target->GetComponent<IHit>();
        if (!hit) continue;
        hit->Hit(DamageInfo(param.Attacker, kExecutionDamage, true,
                            "chain:" + std::to_string(GetChainId())));
        BulletFlight::PlaceAtTarget(EffectSystem::Instance().GetExecutionHit(), target, kEffectZ);
    }
}

bool ExecutionChain::is_weak(const engine::GameObject& target) const {
    const Man* man = target.GetComponent<Man>();
    const IAttr* attr = man ? man->Attr() : nullptr;
    if (!attr || attr->RoleType == RoleType::Boss || attr->Hp <= 0) return false;
    // Cast before dividing, as whole numbers would give 0. 20 of 100 is 0.2: weak at strength
    // 0.25, not at 0.2.
    const float left = static_cast<float>(attr->Hp) / static_cast<float>(attr->MaxHp);
    return left < GetStrengthValue();
}

}  // namespace Tezmo

#include "game/role/Weapon/Fist.h"

#include "engine/core/GameObject.h"
#include "game/role/IHit.h"
#include "game/role/ManBody.h"
#include "game/system/DamageSystem.h"

namespace Tezmo {

void Fist::Attack() {
    const engine::GameObject* holder = m_Holder.Get();
    if (const ManBody* body = holder ? holder->GetComponent<ManBody>() : nullptr) {
        show_flash(body->RShoot(), kFlashName);
    }
    const IAttr* attr = holder_attr();
    if (!attr) return;
    const float combo = holder_combo();
    // A blow may end the fight of a target; keep the list as it was when the fist swung.
    const auto targets = m_Targets;
    for (const engine::Ref<engine::GameObject>& ref : targets) {
        engine::GameObject* target = ref.Get();
        auto* hit = target ? target->GetComponent<IHit>() : nullptr;
        if (!hit) continue;
        const DamageSystem::Blow blow =
            DamageSystem::MonsterStrike(*attr, combo, DamageSystem::GetArmorOf(target));
        hit->Hit(DamageInfo(&gameObject(), blow.Damage, blow.IsCriti, "fist"));
    }
}

}  // namespace Tezmo

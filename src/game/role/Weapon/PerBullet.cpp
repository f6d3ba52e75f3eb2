#include "game/role/Weapon/PerBullet.h"

#include "engine/core/GameObject.h"
#include "game/role/ChainParam.h"
#include "game/role/IHit.h"

namespace Tezmo {

void PerBullet::SetDamage(int damage, bool isCriti, float per) {
    _damage = damage;
    _isCriti = isCriti;
    _per = per;
}

void PerBullet::Attack() {
    PlayEffect();
    PlayAudio();
    engine::GameObject* target = m_Target.Get();
    if (!IsStrikable(target)) return;
    const int damage = DamageSystem::FixedDamage(_per, _damage);
    if (auto* hit = target->GetComponent<IHit>()) {
        hit->Hit(DamageInfo(_attaker, damage, _isCriti, "bullet"));
    }
    ChainParam param;
    param.Attacker = _attaker;
    param.Target = m_Target;
    param.IsCriti = _isCriti;
    param.Targets = {m_Target};
    param.Damage = damage;
    run_end_chains(param);
}

}  // namespace Tezmo

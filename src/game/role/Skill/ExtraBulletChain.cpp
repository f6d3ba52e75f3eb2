#include "game/role/Skill/ExtraBulletChain.h"

#include <utility>

#include "common/CoroutineRunner.h"
#include "game/role/ChainParam.h"
#include "game/role/ManBody.h"
#include "game/role/Weapon/Bullet.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/role/Weapon/HeroBullet.h"
#include "game/system/DamageSystem.h"

namespace Tezmo {

void ExtraBulletChain::StartChain(ChainParam& param) {
    _releaser = param.Attacker;
    m_Buffs = param.Buffs;
    m_Chains = param.Chains;
    if (!param.Target) return;
    const int n = DamageSystem::Ceil(GetStrengthValue());
    CoroutineRunner* runner = CoroutineRunner::Instance();
    for (int k = 0; k < n; ++k) {
        runner->StartRoutine(
            fire_later(param.Target, static_cast<float>(k + 1) * kInterval, _alive));
    }
}

void ExtraBulletChain::OnRelease() {
    IChain::OnRelease();
    _releaser = nullptr;
}

engine::Routine ExtraBulletChain::fire_later(engine::Ref<engine::GameObject> target, float delay,
                                             std::weak_ptr<const int> alive) {
    co_await engine::WaitForSeconds(delay);
    if (alive.expired()) co_return;
    // Released with the battle, or the target is gone: there is nobody to shoot or nothing to
    // aim at.
    if (!_releaser || !target) co_return;
    fire(target.Get());
}

void ExtraBulletChain::fire(engine::GameObject* target) {
    engine::GameObject* releaser = _releaser.Get();
    Bullet* bullet = HeroBullet::Take(m_Chains);
    if (!bullet) return;
    bullet->SetAttr(releaser, target, kBulletLevel);
    bullet->SetBuffs(&m_Buffs);
    bullet->SetChain(m_Chains);
    const engine::Ref<Bullet> shot = bullet;
    BulletFlight::Fly(&bullet->gameObject(),
                      BulletFlight::AtEffectDepth(ManBody::RShootPosition(releaser)),
                      BulletFlight::AtEffectDepth(ManBody::BodyPosition(target)), kFlight, [shot] {
                          if (Bullet* landed = shot.Get()) landed->Attack();
                      });
}

}  // namespace Tezmo

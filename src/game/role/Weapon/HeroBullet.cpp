#include "game/role/Weapon/HeroBullet.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/role/ManBody.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Weapon/BlashBullet.h"
#include "game/role/Weapon/Bullet.h"
#include "game/role/Weapon/BulletComponent.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

// List order decides, not id order: ids 9, 13, 12 give Blast, and null entries are skipped.
HeroBullet::Kind HeroBullet::Choose(const std::vector<std::shared_ptr<IChain>>& chains) {
    for (const std::shared_ptr<IChain>& chain : chains) {
        if (!chain) continue;
        if (chain->GetChainId() == kCatapultChainId) return Kind::Catapult;
        if (chain->GetChainId() == kBlastChainId) return Kind::Blast;
    }
    return Kind::Normal;
}

Bullet* HeroBullet::Take(const std::vector<std::shared_ptr<IChain>>& chains) {
    EffectSystem& effects = EffectSystem::Instance();
    switch (Choose(chains)) {
        case Kind::Catapult:
            return BulletComponent::On<Bullet>(effects.GetHeroCatapultBullet());
        case Kind::Blast:
            return BulletComponent::On<BlashBullet>(effects.GetHeroBlastBullet());
        case Kind::Normal:
            break;
    }
    return BulletComponent::On<Bullet>(effects.GetHeroNormalBullet());
}

void HeroBullet::Fire(engine::GameObject* releaser, engine::GameObject* target, int level,
                      const std::vector<std::shared_ptr<IBuff>>* buffs,
                      const SharedChainList& chains, float seconds) {
    Bullet* bullet = Take(chains ? *chains : ChainList{});
    if (!bullet) return;
    bullet->SetAttr(releaser, target, level);
    bullet->SetBuffs(buffs);
    bullet->SetChain(chains);
    const engine::Ref<Bullet> shot = bullet;
    BulletFlight::Fly(&bullet->gameObject(),
                      BulletFlight::AtEffectDepth(ManBody::RShootPosition(releaser)),
                      BulletFlight::AtEffectDepth(ManBody::BodyPosition(target)), seconds, [shot] {
                          if (Bullet* landed = shot.Get()) landed->Attack();
                      });
}

}  // namespace Tezmo

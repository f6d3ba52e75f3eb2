#include "game/role/Skill/CatapultChain.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/role/ChainParam.h"
#include "game/role/ManBody.h"
#include "game/role/Monster.h"
#include "game/role/Weapon/BulletComponent.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/role/Weapon/PerBullet.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

void CatapultChain::EndChain(ChainParam& param) {
    if (!param.Target) return;
    _releaser = param.Attacker;
    _origin = param.Target;
    const int damage = param.Damage;
    std::vector<engine::GameObject*> left = candidates();
    // Rounded up, so strength 1.2 asks for 2 bullets; with a single candidate only one flies.
    const int n = DamageSystem::Ceil(GetStrengthValue());
    for (int i = 0; i < n && !left.empty(); ++i) {
        // The upper bound has to be exclusive: with three left, the pick is 0, 1 or 2. Erasing
        // each pick keeps one blow from aiming at the same monster twice.
        const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        shoot(left[pick], damage, param.IsCriti);
        left.erase(left.begin() + pick);
    }
}

std::vector<engine::GameObject*> CatapultChain::candidates() const {
    std::vector<engine::GameObject*> found;
    const engine::GameObject* origin = _origin.Get();
    for (Monster* monster : engine::World::Instance().FindObjectsOfType<Monster>()) {
        engine::GameObject* node = &monster->gameObject();
        if (node != origin) found.push_back(node);
    }
    return found;
}

void CatapultChain::shoot(engine::GameObject* target, int damage, bool isCriti) {
    EffectSystem& effects = EffectSystem::Instance();
    auto* bullet = BulletComponent::On<PerBullet>(effects.GetHeroCatapultBullet2());
    if (!bullet) return;
    bullet->SetAttr(_releaser.Get(), target, kBulletLevel);
    bullet->SetDamage(damage, isCriti, _damagePer);
    // A bounce carries no chains: SetAttr has started the pooled bullet without any.
    const engine::Vector3 start = BulletFlight::AtEffectDepth(_origin->transform().position());
    const engine::Vector3 end = BulletFlight::AtEffectDepth(ManBody::BodyPosition(target));
    const engine::Ref<PerBullet> shot = bullet;
    BulletFlight::Fly(&bullet->gameObject(), start, end, kFlight, [shot, end] {
        BulletFlight::Place(EffectSystem::Instance().GetHeroNormalAtkNormalHit(), end);
        if (PerBullet* landed = shot.Get()) landed->Attack();
    });
}

}  // namespace Tezmo

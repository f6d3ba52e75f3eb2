/*
 * Fires one bullet at each target, using the pools listed for the holder's id. Attack looks up the
 * ammunition once and calls fire per target, which rolls the damage and fixes the end point at
 * launch. On arrival the callback places the hit effect and lets the PerBullet strike, so a target
 * that has moved is still hit as long as it is strikable.
 */
#include "game/role/Weapon/Flamethrower.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/role/Man.h"
#include "game/role/ManBody.h"
#include "game/role/Weapon/BulletComponent.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/role/Weapon/PerBullet.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

namespace {

struct AmmoEntry {
    int id;
    Flamethrower::Ammo ammo;
};

// Lambdas without captures convert to the plain function pointers of Ammo, so a pool is asked only
// when a shot needs an object, not while this table is built.
const std::array<AmmoEntry, 4> kAmmo{{
    {1002,
     {[] { return EffectSystem::Instance().GetMonsterLBullect2(); },
      [] { return EffectSystem::Instance().GetMonsterLHit2(); }}},
    {1004,
     {[] { return EffectSystem::Instance().GetMonsterLBullect1(); },
      [] { return EffectSystem::Instance().GetMonsterLHit1(); }}},
    {1006,
     {[] { return EffectSystem::Instance().GetMonsterLBullect3(); },
      [] { return EffectSystem::Instance().GetMonsterLHit3(); }}},
    {2001,
     {[] { return EffectSystem::Instance().GetMonsterLBullect4(); },
      [] { return EffectSystem::Instance().GetMonsterLHit4(); }}},
}};

}  // namespace

const Flamethrower::Ammo* Flamethrower::AmmoOf(int monsterId) {
    for (const AmmoEntry& entry : kAmmo) {
        if (entry.id == monsterId) return &entry.ammo;
    }
    return nullptr;
}

void Flamethrower::Attack() {
    engine::GameObject* holder = m_Holder.Get();
    const Man* man = holder ? holder->GetComponent<Man>() : nullptr;
    _attr = man ? man->shared_attr() : nullptr;
    if (const ManBody* body = holder ? holder->GetComponent<ManBody>() : nullptr) {
        show_flash(body->RShoot(), kFlashName);
    }
    // Both fire and the lookup below read _attr, so nothing may pass this point without it.
    if (!_attr) return;
    const Ammo* ammo = AmmoOf(_attr->Id);
    if (!ammo) return;
    // The loop runs over a copy, so replacing m_Targets meanwhile cannot invalidate it.
    const auto targets = m_Targets;
    for (const engine::Ref<engine::GameObject>& target : targets) {
        if (target) fire(*ammo, target.Get());
    }
}

void Flamethrower::fire(const Ammo& ammo, engine::GameObject* target) {
    engine::GameObject* holder = m_Holder.Get();
    auto* bullet = BulletComponent::On<PerBullet>(ammo.bullet());
    if (!bullet) return;
    const DamageSystem::Blow blow =
        DamageSystem::MonsterStrike(*_attr, holder_combo(), DamageSystem::GetArmorOf(target));
    bullet->SetAttr(holder, target, 1);
    bullet->SetDamage(blow.Damage, blow.IsCriti, 1.0f);
    const engine::Vector3 end = BulletFlight::AtEffectDepth(ManBody::BodyPosition(target));
    const engine::Ref<PerBullet> shot = bullet;
    // Only the function pointer is captured; the hit effect is taken from its pool at landing.
    auto* hitEffect = ammo.hit;
    BulletFlight::Fly(&bullet->gameObject(),
                      BulletFlight::AtEffectDepth(ManBody::RShootPosition(holder)), end, kFlight,
                      [shot, hitEffect, end] {
                          BulletFlight::Place(hitEffect(), end);
                          if (PerBullet* landed = shot.Get()) landed->Attack();
                      });
}

}  // namespace Tezmo

#pragma once

#include <memory>

#include "game/role/Weapon/IWeapon.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// A weapon that fires one bullet at each target; which bullet and hit effect depends on the
// holder's monster id, and a holder without one fires nothing.
class Flamethrower : public IWeapon {
public:
    static constexpr const char* kFlashName = "AttackEn";
    static constexpr float kFlight = 0.2f;

    // The bullet and hit-effect pools of a monster id.
    struct Ammo {
        engine::GameObject* (*bullet)();
        engine::GameObject* (*hit)();
    };
    // Null for an id without a bullet.
    static const Ammo* AmmoOf(int monsterId);

    void Attack() override;

private:
    void fire(const Ammo& ammo, engine::GameObject* target);

    std::shared_ptr<IAttr> _attr;
};

}  // namespace Tezmo

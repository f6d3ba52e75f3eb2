#pragma once

#include "game/role/Weapon/IWeapon.h"

namespace Tezmo {

// A weapon that strikes every target at once, by the monster-strike rule with a roll per
// target.
class Fist : public IWeapon {
public:
    static constexpr const char* kFlashName = "AttackEn";

    void Attack() override;
};

}  // namespace Tezmo

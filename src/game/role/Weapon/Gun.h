#pragma once

#include "game/role/Weapon/IWeapon.h"

namespace Tezmo {

// A weapon that does nothing when it fires.
class Gun : public IWeapon {
public:
    void Attack() override {}
};

}  // namespace Tezmo

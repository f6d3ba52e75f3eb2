#pragma once

#include "game/role/Weapon/Bullet.h"

namespace Tezmo {

// The hero's blast bullet: it strikes nothing itself; its number (the blast-bullet rule, never
// critical) goes to the end chains, whose blast chain does the harm.
class BlashBullet : public Bullet {
public:
    void Attack() override;
};

}  // namespace Tezmo

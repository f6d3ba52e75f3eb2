#pragma once

#include "game/role/Weapon/IBullet.h"

namespace Tezmo {

// A bullet whose blow its shooter fixed at firing (monster bullets, the missile, the catapult
// bounce): it strikes for ceil(per x damage) and runs its end chains.
class PerBullet : public IBullet {
public:
    void SetDamage(int damage, bool isCriti, float per);
    void Attack() override;

    int _damage = 0;
    bool _isCriti = false;
    float _per = 1.0f;
};

}  // namespace Tezmo

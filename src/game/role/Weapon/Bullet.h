#pragma once

#include <optional>

#include "game/Coordinate.h"
#include "game/role/Weapon/IBullet.h"

namespace Tezmo {

// The hero's normal, catapult-type and extra bullet: on landing it rolls, strikes its target
// by the bullet-hit rule and runs its end chains.
class Bullet : public IBullet {
public:
    static constexpr int kExtraDamageChainId = 9;
    static constexpr float kEffectZ = 2.0f;

    void Attack() override;

protected:
    // The target's cell (row, col), when it stands on the board.
    std::optional<Coordinate> target_cell() const;
    // E: the extra-damage chain's factor between the attacker's and the target's cells.
    float far_factor(std::optional<Coordinate> targetCell) const;
    ChainParam make_param(int damage, bool isCriti, Coordinate cell) const;
};

}  // namespace Tezmo

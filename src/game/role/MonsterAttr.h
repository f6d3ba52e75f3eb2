#pragma once

#include <vector>

#include "game/Coordinate.h"
#include "game/role/IAttr.h"

namespace Tezmo {

// A monster's attribute record: the common fields plus its reach, pace and rewards.
class MonsterAttr : public IAttr {
public:
    // Set by the hit that brings Hp to 0 or less; a dead monster ignores hits and turns.
    bool IsDead = false;
    // Cells it may walk in one monster turn.
    int Speed = 0;
    // Attack pattern offsets.
    std::vector<Coordinate> AttackRange;
    int Exp = 0;
    int Gold = 0;
};

}  // namespace Tezmo

#pragma once

#include <vector>

#include "game/Coordinate.h"
#include "game/GameEnums.h"

namespace Tezmo {

// The attribute record of an actor. The factories fill it; battle code changes only Hp.
// Copies are plain value copies (a bullet keeps its own copy of its shooter's record).
class IAttr {
public:
    IAttr() = default;
    IAttr(const IAttr&) = default;
    IAttr& operator=(const IAttr&) = default;
    IAttr(IAttr&&) = default;
    IAttr& operator=(IAttr&&) = default;
    virtual ~IAttr() = default;

    int OnlyId = 0;
    int Id = 0;
    Tezmo::RoleType RoleType = Tezmo::RoleType::Monster;
    // May fall below 0.
    int Hp = 0;
    int MaxHp = 0;
    int Atk = 0;
    int Armor = 0;
    // Multiplier of a critical hit, e.g. 1.5.
    float CritiDamage = 0.0f;
    // Chance of a critical hit as a fraction (0.25 is 25 %).
    float CritiPer = 0.0f;
    // 1 for the hero, 2 for monsters.
    int Camp = 0;
    // Footprint offsets besides the anchor cell; empty for the hero.
    std::vector<Coordinate> Size;
};

}  // namespace Tezmo

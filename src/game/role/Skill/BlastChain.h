#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Coordinate.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"

namespace Tezmo {

class CheckerBoard;
class IAttr;
class Lattice;
struct ChainParam;

// When a blow lands: an explosion on the target's cell and, from strength 4 and 8 on, its four
// or eight neighbours. It strikes whatever stands there but the releaser, never critically; the
// critical chance adds its share to the damage instead. The blast bullet harms only this way.
class BlastChain : public IChain, public IEndChain {
public:
    static constexpr float kEffectZ = 2.0f;

    BlastChain() = default;

    // Needs the blow's attributes and cell: a parameter without them (a fixed-damage bullet,
    // the whirlwind) blasts nothing.
    void EndChain(ChainParam& param) override;

    // The blast cells around (row, col) for the truncated strength m, in strike order.
    static std::vector<Lattice*> BlastCells(const CheckerBoard& board, Coordinate center, int m);
    // d = damage + ceil(critiPer * damage).
    static int BlastDamage(int damage, float critiPer);

private:
    // Whether the sender filled in the blow's attributes (and with them its cell).
    static bool has_blow_attr(const IAttr& attr);
    void strike(Lattice& cell, int damage);

    engine::Ref<engine::GameObject> _releaser;
    engine::Ref<engine::GameObject> _target;
    engine::Ref<CheckerBoard> _board;
};

}  // namespace Tezmo

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "game/role/Weapon/IWeapon.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class CheckerBoard;
class Lattice;
class PerBullet;

// The boss bombardment: a bullet drops on every cell of the holder's attack pattern, turned
// to its facing. A bullet strikes what was on top of its cell when it was fired, as long as
// that is still the cell's top and not an actor of the holder's camp.
class Firepower : public IWeapon {
public:
    static constexpr const char* kFlashName = "boss_attack_01";
    static constexpr float kFlight = 0.2f;
    static constexpr float kDropHeight = 1.0f;

    // The cells of the pattern from anchor (row, col): each offset (X, Y) gives (row + X,
    // col + Y) facing Left or Right, (row + Y, col + X) facing Upper or Lower. Cells off the
    // board are left out; repeats stay.
    static std::vector<Lattice*> GetPattern(const CheckerBoard& board, Diretion facing, int row,
                                            int col, const std::vector<Coordinate>& attackRange);

    void Attack() override;

private:
    CheckerBoard* find_board() const;
    void bombard(Lattice& cell);
    // The arrival on `cell`: strike `top` when it is still the cell's top and not an actor of
    // the shooter's camp.
    static void land(Lattice* cell, const engine::Ref<engine::GameObject>& top,
                     const engine::Ref<PerBullet>& bullet, int camp);

    engine::Ref<CheckerBoard> _checkerBoard;
    std::shared_ptr<IAttr> _attr;
};

}  // namespace Tezmo

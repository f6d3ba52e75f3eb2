#pragma once

#include <vector>

#include "game/Coordinate.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class CheckerBoard;
class Lattice;

// Where one monster may stand, as the board looks right now. A cell is free for it when no
// walking monster has reserved it and its top is empty, the monster itself, or walkable.
// Meant for one decision: it refers to the board and the monster, it does not keep them.
class Placement {
public:
    Placement(const CheckerBoard& board, const engine::GameObject& monster,
              const std::vector<Coordinate>& footprint);

    bool IsFree(const Lattice& cell) const;
    // The anchor cell and every footprint cell exist and are free.
    bool IsPlaceable(int row, int col) const;
    // The anchor cell, then each footprint cell that exists, in footprint order.
    std::vector<Lattice*> FootprintCells(int row, int col) const;

private:
    const CheckerBoard& _board;
    const engine::GameObject& _monster;
    const std::vector<Coordinate>& _footprint;
};

}  // namespace Tezmo

#pragma once

#include <vector>

#include "game/Coordinate.h"

namespace Tezmo {

class CheckerBoard;

// The cells from which a monster strikes the hero: each attack-range entry (X, Y) names the
// cells (r + X, c + Y), (r - X, c - Y), (r + Y, c + X) and (r - Y, c - X) around the hero's
// cell (r, c), taken in that order when they lie on the board and are not listed yet.
class Footholds {
public:
    // Cells as (row, col) in the order above.
    static std::vector<Coordinate> Toward(const CheckerBoard& board, Coordinate hero,
                                          const std::vector<Coordinate>& attackRange);
    static bool Contains(const std::vector<Coordinate>& cells, int row, int col);
};

}  // namespace Tezmo

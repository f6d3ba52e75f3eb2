/*
 * Turns attack-range entries into board cells around the hero, in a fixed order that later decides
 * between equally near footholds.
 */
#include "game/role/AI/Footholds.h"

#include <algorithm>
#include <array>

#include "game/CheckerBoard.h"

namespace Tezmo {

std::vector<Coordinate> Footholds::Toward(const CheckerBoard& board, Coordinate hero,
                                          const std::vector<Coordinate>& attackRange) {
    std::vector<Coordinate> cells;
    const int row = hero.X;
    const int col = hero.Y;
    for (const Coordinate& entry : attackRange) {
        // With the hero at (4, 3), the entry (0, 1) gives (4, 4), (4, 2), (5, 3) and (3, 3).
        const std::array<Coordinate, 4> forms{{
            {row + entry.X, col + entry.Y},
            {row - entry.X, col - entry.Y},
            {row + entry.Y, col + entry.X},
            {row - entry.Y, col - entry.X},
        }};
        for (const Coordinate& cell : forms) {
            if (!board.GetLattice(cell.X, cell.Y)) continue;
            // An entry such as (1, 1) yields the same two cells twice.
            if (Contains(cells, cell.X, cell.Y)) continue;
            cells.push_back(cell);
        }
    }
    return cells;
}

bool Footholds::Contains(const std::vector<Coordinate>& cells, int row, int col) {
    return std::find(cells.begin(), cells.end(), Coordinate(row, col)) != cells.end();
}

}  // namespace Tezmo

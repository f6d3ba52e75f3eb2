/*
 * Answers whether a monster with a given footprint fits at a cell, reading the board's stacks and
 * occupy flags anew at each call. IsPlaceable and FootprintCells map offsets to cells in the same
 * way and must stay in step, because one tests the cells that the other hands out for reserving
 * and seating.
 */
#include "game/role/AI/Placement.h"

#include "engine/core/GameObject.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/sub/OccupyTag.h"
#include "game/sub/TagSub.h"

namespace Tezmo {

Placement::Placement(const CheckerBoard& board, const engine::GameObject& monster,
                     const std::vector<Coordinate>& footprint)
    : _board(board), _monster(monster), _footprint(footprint) {}

bool Placement::IsFree(const Lattice& cell) const {
    // Tested first, so a reserved cell is refused even when the monster itself is on top.
    if (const auto* tag = cell.GetComponent<OccupyTag>(); tag && tag->IsOccupy()) return false;
    const engine::GameObject* top = cell.Peek();
    if (!top || top == &_monster) return true;
    const auto* flags = top->GetComponent<TagSub>();
    return flags && flags->IsWalkAble();
}

bool Placement::IsPlaceable(int row, int col) const {
    const Lattice* anchor = _board.GetLattice(row, col);
    if (!anchor || !IsFree(*anchor)) return false;
    // An offset counts columns to the right (X) and rows upward (Y).
    for (const Coordinate& offset : _footprint) {
        // From row 5, column 2, the offset (1, 2) leads to row 3, column 3.
        const Lattice* cell = _board.GetLattice(row - offset.Y, col + offset.X);
        if (!cell || !IsFree(*cell)) return false;
    }
    return true;
}

std::vector<Lattice*> Placement::FootprintCells(int row, int col) const {
    std::vector<Lattice*> cells;
    if (Lattice* anchor = _board.GetLattice(row, col)) cells.push_back(anchor);
    for (const Coordinate& offset : _footprint) {
        if (Lattice* cell = _board.GetLattice(row - offset.Y, col + offset.X)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace Tezmo

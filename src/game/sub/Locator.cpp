/*
 * Links an element to its anchor cell and works out from the footprint which other cells it
 * covers. SetMap and SetLocation must both have been called before any cell is reported, and
 * BrokenConnect undoes both.
 */
#include "game/sub/Locator.h"

#include "engine/core/GameObject.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/sub/IFootprint.h"

namespace Tezmo {

void Locator::SetMap(CheckerBoard* checkerBoard) {
    _checkerBoard = checkerBoard;
}

Lattice* Locator::GetLattice() const {
    return _lattice.Get();
}

CheckerBoard* Locator::GetCheckerBoard() const {
    return _checkerBoard.Get();
}

void Locator::SetLocation(Lattice* lattice) {
    _lattice = lattice;
    _enable = true;
}

int Locator::X() const {
    const Lattice* lattice = _lattice.Get();
    // X is the row and Y the column here, the reverse of a footprint offset, where X counts
    // columns.
    return lattice ? lattice->Row() : -1;
}

int Locator::Y() const {
    const Lattice* lattice = _lattice.Get();
    return lattice ? lattice->Col() : -1;
}

std::vector<Lattice*> Locator::Get_occupy_lattices() const {
    std::vector<Lattice*> covered;
    CheckerBoard* board = _checkerBoard.Get();
    if (!_enable || !board || !_lattice) return covered;
    const int row = X();
    const int col = Y();
    if (Lattice* anchor = board->GetLattice(row, col)) covered.push_back(anchor);
    const auto* footprint = GetComponent<IFootprint>();
    if (!footprint) return covered;
    // An offset counts columns to the right (X) and rows upward (Y).
    for (const Coordinate& offset : footprint->GetFootprint()) {
        // Rows grow downward, so going up subtracts: from row 5, column 2, the offset X 1, Y 2
        // gives row 3, column 3. Cells the board does not have are skipped.
        if (Lattice* cell = board->GetLattice(row - offset.Y, col + offset.X)) {
            covered.push_back(cell);
        }
    }
    return covered;
}

void Locator::BrokenConnect() {
    // The cells must be popped before the fields are cleared, since the list is computed from
    // them. A second call finds no cells and pops nothing.
    for (Lattice* cell : Get_occupy_lattices())
        cell->Pop();
    _enable = false;
    _lattice = nullptr;
    _checkerBoard = nullptr;
}

}  // namespace Tezmo

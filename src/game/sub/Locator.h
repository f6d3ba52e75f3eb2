#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tezmo {

class CheckerBoard;
class Lattice;

// Where a brick or an actor stands on the board: its anchor cell, and through the actor's
// footprint every cell it covers.
class Locator : public engine::Component {
public:
    void SetMap(CheckerBoard* checkerBoard);
    // Anchors the element on `lattice` and marks it seated.
    void SetLocation(Lattice* lattice);
    Lattice* GetLattice() const;
    CheckerBoard* GetCheckerBoard() const;
    bool IsEnable() const { return _enable; }

    // The anchor cell's row and column; -1 while the element is not seated.
    int X() const;
    int Y() const;

    // The anchor cell first, then the cell of every footprint offset that lies on the board,
    // in footprint order. Empty while the element is not seated.
    std::vector<Lattice*> Get_occupy_lattices() const;
    // Leaves the board: pops the top of every covered cell (the element is expected to be
    // that top) and forgets the anchor and the board.
    void BrokenConnect();

private:
    engine::Ref<CheckerBoard> _checkerBoard;
    engine::Ref<Lattice> _lattice;
    bool _enable = false;
};

}  // namespace Tezmo

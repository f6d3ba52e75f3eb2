#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Tezmo {

class Lattice;

// Marks cells as reserved by a walking monster for as long as it lives or until Release, so
// a step that is cut short never leaves its cells closed to the others.
class CellReservation {
public:
    explicit CellReservation(const std::vector<Lattice*>& cells);
    ~CellReservation();
    CellReservation(const CellReservation&) = delete;
    CellReservation& operator=(const CellReservation&) = delete;

    void Release();

private:
    std::vector<engine::Ref<Lattice>> _cells;
};

}  // namespace Tezmo

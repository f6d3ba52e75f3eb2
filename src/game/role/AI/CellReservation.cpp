/*
 * Raises the occupy flag on a set of cells at construction and lowers it again on release or
 * destruction.
 */
#include "game/role/AI/CellReservation.h"

#include "engine/core/GameObject.h"
#include "game/Lattice.h"
#include "game/sub/OccupyTag.h"

namespace Tezmo {

namespace {

void set_occupy(Lattice* cell, bool occupy) {
    if (!cell) return;
    if (auto* tag = cell->GetComponent<OccupyTag>()) tag->SetOccupy(occupy);
}

}  // namespace

CellReservation::CellReservation(const std::vector<Lattice*>& cells) {
    for (Lattice* cell : cells) {
        set_occupy(cell, true);
        _cells.emplace_back(cell);
    }
}

CellReservation::~CellReservation() {
    Release();
}

void CellReservation::Release() {
    for (const engine::Ref<Lattice>& cell : _cells)
        set_occupy(cell.Get(), false);
    // Emptied so that the destructor's second call lowers no flag that another reservation has
    // raised since.
    _cells.clear();
}

}  // namespace Tezmo

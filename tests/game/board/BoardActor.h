#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/sub/IFootprint.h"
#include "game/sub/Locator.h"
#include "game/sub/TagSub.h"
#include "game/system/ElementSystem.h"

namespace Tezmo::BoardTesting {

// Stands in for an actor on the board: what the board sees of the hero or a monster is its
// Locator, its rule flags and its footprint.
class FootprintActor : public engine::Component, public IFootprint {
public:
    const std::vector<Coordinate>& GetFootprint() const override { return size; }
    std::vector<Coordinate> size;
};

// Seats a new actor with `footprint` anchored on (row, col), as the spawner does: the bricks
// of the covered cells go back to their pools and the actor goes on top.
inline engine::GameObject* SeatActor(CheckerBoard& board, int row, int col,
                                     std::vector<Coordinate> footprint = {}) {
    engine::GameObject* actor = engine::GameObject::Create("actor");
    actor->AddComponent<TagSub>();
    actor->AddComponent<FootprintActor>()->size = std::move(footprint);
    auto* locator = actor->AddComponent<Locator>();
    locator->SetMap(&board);
    locator->SetLocation(board.GetLattice(row, col));
    for (Lattice* cell : locator->Get_occupy_lattices()) {
        if (engine::GameObject* brick = cell->Pop()) board.ElementSys()->ReturnObject(brick);
        cell->Push(actor);
    }
    return actor;
}

}  // namespace Tezmo::BoardTesting

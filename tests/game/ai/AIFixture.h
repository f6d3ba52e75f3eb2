#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "game/Coordinate.h"
#include "game/Lattice.h"
#include "game/actors/ActorFixture.h"
#include "game/board/BoardActor.h"
#include "game/role/AI/AI.h"
#include "game/role/AI/IdleState.h"
#include "game/role/AI/MoveState.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/SuperMan.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"

namespace Tezmo::AITesting {

// A filled battle board with the hero and monsters seated by hand, each monster driven by an
// AI as the monster system drives it.
class AITest : public ActorTesting::ActorTest {
protected:
    // A one-cell "monster_1001" (attack 10) on (row, col) with an AI in its idle state.
    Monster* Spawn(int row, int col, int speed, std::vector<Coordinate> attackRange,
                   std::vector<Coordinate> size = {}) {
        Monster* monster = SpawnMonster("monster_1001", 1001, row, col);
        if (!monster) return nullptr;
        MonsterAttr* attr = monster->MonsterAttr();
        attr->Speed = speed;
        attr->AttackRange = std::move(attackRange);
        if (!size.empty()) {
            // Reseat with the wider footprint: the first seat covered the anchor only.
            monster->GetComponent<Locator>()->BrokenConnect();
            attr->Size = std::move(size);
            Seat(&monster->gameObject(), row, col);
        }
        AI* ai = monster->gameObject().AddComponent<AI>();
        ai->Init(monster);
        ai->SwitchState(std::make_shared<IdleState>(ai));
        return monster;
    }

    static AI* AiOf(const Monster* monster) { return monster->GetComponent<AI>(); }

    // The monsters' phase: every monster, in order, gets a new move state; then frames run
    // until each has ended its action (or `limit` seconds have passed).
    void Phase(const std::vector<Monster*>& monsters, float limit = 5.0f) {
        const size_t before = actEnds.Count(MessageType::LOCAL_MONSTER_ACTEND);
        for (Monster* monster : monsters) {
            AI* ai = AiOf(monster);
            ai->SwitchState(std::make_shared<MoveState>(ai));
        }
        for (float waited = 0.0f; waited < limit; waited += BoardTesting::kDelta) {
            if (actEnds.Count(MessageType::LOCAL_MONSTER_ACTEND) >= before + monsters.size()) break;
            Frame();
        }
    }

    size_t ActEnds() const { return actEnds.Count(MessageType::LOCAL_MONSTER_ACTEND); }

    static Coordinate Anchor(const Monster* monster) {
        const auto* locator = monster->GetComponent<Locator>();
        return {locator->X(), locator->Y()};
    }

    // A non-walkable thing standing on (row, col), in place of its brick.
    engine::GameObject* Block(int row, int col) {
        return BoardTesting::SeatActor(board(), row, col);
    }

    // Takes the brick off (row, col) and back to its pool, leaving the cell empty.
    void Empty(int row, int col) {
        Lattice* cell = board().GetLattice(row, col);
        if (engine::GameObject* brick = cell->Pop()) board().ElementSys()->ReturnObject(brick);
    }

    bool Reserved(int row, int col) {
        return board().GetLattice(row, col)->GetComponent<OccupyTag>()->IsOccupy();
    }

    ActorTesting::MessageLog actEnds{{MessageType::LOCAL_MONSTER_ACTEND}};
};

}  // namespace Tezmo::AITesting

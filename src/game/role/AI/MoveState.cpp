/*
 * Decides on entry whether the monster attacks, ends its action or starts a walk, and runs that
 * walk as a coroutine. The walk plans its path once; then, for each cell, it checks the ground
 * again, reserves it, turns, moves and, after the waits, seats the monster there. Seating changes
 * the cells' stacks and the locator together, because the next lift finds the old cells through
 * the locator. The walk and the branches that do nothing finish through end_action, while an
 * attack hands control to AttackState.
 */
#include "game/role/AI/MoveState.h"

#include <memory>
#include <optional>

#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/role/AI/AI.h"
#include "game/role/AI/AttackState.h"
#include "game/role/AI/CellReservation.h"
#include "game/role/AI/Footholds.h"
#include "game/role/AI/IdleState.h"
#include "game/role/AI/Placement.h"
#include "game/role/AI/WalkPlanner.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/role/SuperMan.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"
#include "game/system/ElementSystem.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

// The anchor cell of whatever the locator belongs to, if it is seated.
std::optional<Coordinate> anchor_of(const engine::Component& actor) {
    const auto* locator = actor.GetComponent<Locator>();
    if (!locator || !locator->GetLattice()) return std::nullopt;
    return Coordinate(locator->X(), locator->Y());
}

// What a walk heads for, worked out once when it starts.
struct WalkPlan {
    // All footholds on the board, not only the placeable ones from which the end of the path is
    // chosen.
    std::vector<Coordinate> footholds;
    std::vector<Coordinate> path;
    int speed = 0;
};

WalkPlan plan_walk(const CheckerBoard& board, const Monster& monster, const SuperMan& hero) {
    WalkPlan plan;
    const MonsterAttr* attr = monster.MonsterAttr();
    const std::optional<Coordinate> to = anchor_of(hero);
    const std::optional<Coordinate> from = anchor_of(monster);
    // The plan returned here has speed 0 and no path, so the walk takes no step and only ends the
    // action.
    if (!attr || !to || !from) return plan;
    const Lattice* start = board.GetLattice(from->X, from->Y);
    if (!start) return plan;
    plan.speed = attr->Speed;
    plan.footholds = Footholds::Toward(board, *to, attr->AttackRange);
    const Placement placement(board, monster.gameObject(), monster.GetFootprint());
    const std::optional<Coordinate> end =
        WalkPlanner::Nearest(WalkPlanner::PlaceableFootholds(board, placement, plan.footholds),
                             start->transform().position());
    if (end) plan.path = WalkPlanner::Path(board, placement, *from, *end);
    return plan;
}

// Takes the monster off the cells it covers now (only where it is the top).
void lift(Monster& monster) {
    auto* locator = monster.GetComponent<Locator>();
    if (!locator) return;
    for (Lattice* cell : locator->Get_occupy_lattices()) {
        if (cell->Peek() == &monster.gameObject()) cell->Pop();
    }
}

// Makes room on a destination cell: a brick goes back to the board's pools; an empty cell, or
// anything that is not a brick, is left as it is.
void clear_cell(const CheckerBoard& board, Lattice& cell) {
    engine::GameObject* top = cell.Peek();
    if (!top || !top->GetComponent<Piece>()) return;
    // Taken off the stack before the pools get it back, so the cell does not go on listing a
    // returned brick.
    cell.Pop();
    if (ElementSystem* pools = board.ElementSys()) pools->ReturnObject(top);
}

void puff(const Lattice& cell) {
    if (engine::GameObject* cloud = EffectSystem::Instance().GetCloud()) {
        cloud->transform().SetPosition(cell.transform().position());
    }
}

// Seats the monster on `next` and every cell of its footprint there.
void step_onto(const CheckerBoard& board, Monster& monster, Lattice& next) {
    // This comes first, while the locator still names the old cells. A footprint of several cells
    // can overlap its former place, and lifting after the pushes would take the monster off cells
    // it has just claimed.
    lift(monster);
    const Placement placement(board, monster.gameObject(), monster.GetFootprint());
    std::vector<Lattice*> cells = placement.FootprintCells(next.Row(), next.Col());
    clear_cell(board, next);
    // Index 0 is the anchor, `next` itself, which is handled apart after the others.
    for (size_t i = 1; i < cells.size(); ++i) {
        clear_cell(board, *cells[i]);
        puff(*cells[i]);
        cells[i]->Push(&monster.gameObject());
    }
    puff(next);
    next.Push(&monster.gameObject());
    const engine::GameObject* top = next.Peek();
    engine::Log::Debug(">>>> monster move:{}|{}--{}", next.Row(), next.Col(),
                       top ? top->name() : std::string());
    if (auto* locator = monster.GetComponent<Locator>()) locator->SetLocation(&next);
}

// The cells the monster would cover on `next`, when it may stand there now.
std::optional<std::vector<Lattice*>> claimable(const CheckerBoard& board, const Monster& monster,
                                               Coordinate next) {
    const Placement placement(board, monster.gameObject(), monster.GetFootprint());
    if (!placement.IsPlaceable(next.X, next.Y)) return std::nullopt;
    // FootprintCells leaves out cells that are off the board, but once IsPlaceable has passed none
    // can be missing.
    return placement.FootprintCells(next.X, next.Y);
}

engine::Vector3 seat_position(const Lattice& cell) {
    const engine::Vector3 at = cell.transform().position();
    // Only z differs from the cell's own position.
    return {at.x, at.y, at.z - CheckerBoard::GetRowZ(cell.Row())};
}

}  // namespace

void MoveState::OnEnter() {
    Monster* monster = m_Monster();
    auto* hero = engine::World::Instance().FindObjectOfType<SuperMan>();
    auto* board = engine::World::Instance().FindObjectOfType<CheckerBoard>();
    if (!monster || !hero || !board) {
        engine::Log::Warning("MoveState: no {} to act on", !monster ? "monster"
                                                           : !hero  ? "hero"
                                                                    : "board");
        // The action must be ended here too, as no walk or attack will follow to send the end
        // message.
        end_action(m_AI.Get());
        return;
    }
    _monsterRoot = monster->gameObject().FindChild(Man::kRootName);
    _target = &hero->gameObject();
    _checkerBoard = board;
    const MonsterAttr* attr = monster->MonsterAttr();
    const std::optional<Coordinate> heroCell = anchor_of(*hero);
    const std::optional<Coordinate> ownCell = anchor_of(*monster);
    const std::vector<Coordinate> footholds =
        attr && heroCell ? Footholds::Toward(*board, *heroCell, attr->AttackRange)
                         : std::vector<Coordinate>{};
    // A missing attribute record, an unseated monster or an unseated hero also leads to the walk,
    // whose empty plan moves nothing and ends the action. The order of the tests guards the reads
    // of ownCell here and of attr below.
    if (!attr || !ownCell || !Footholds::Contains(footholds, ownCell->X, ownCell->Y)) {
        _walk = CoroutineRunner::Instance()->StartRoutine(walk(m_AI, monster, board, hero));
        return;
    }
    if (attr->Speed < 1) {
        end_action(m_AI.Get());
        return;
    }
    attack();
}

void MoveState::OnExit() {
    // Straight to the runner: on teardown the shared runner's component may be gone already.
    if (_walk) engine::RoutineRunner::Instance().Stop(_walk);
}

void MoveState::attack() {
    AI* ai = m_AI.Get();
    if (!ai) return;
    auto state = std::make_shared<AttackState>(ai);
    // No end message is sent here, as the action goes on in AttackState.
    state->SetTarget({_target.Get()});
    // The switch may drop the AI's hold on this state, so no member is touched after it.
    ai->SwitchState(state);
}

// Static and given the AI, so that the walk can call it without the state that started it. A null
// AI skips only the switch; the message still goes out.
void MoveState::end_action(AI* ai) {
    if (ai) ai->SwitchState(std::make_shared<IdleState>(ai));
    EventManager::Instance().SendMessage(MessageType::LOCAL_MONSTER_ACTEND);
}

engine::Routine MoveState::walk(engine::Ref<AI> ai, engine::Ref<Monster> monster,
                                engine::Ref<CheckerBoard> board, engine::Ref<SuperMan> hero) {
    WalkPlan plan;
    if (monster && board && hero) plan = plan_walk(*board, *monster, *hero);
    int steps = 0;
    // With Speed 2 and a path of three cells, at most two are walked; the rest is dropped, since
    // the path is not kept for another walk.
    while (steps < plan.speed && !plan.path.empty()) {
        if (!monster || !board) break;
        // A copy, because the front entry is erased below while `next` is still needed for the
        // foothold test.
        const Coordinate next = plan.path.front();
        // Another monster may have stepped onto the cell, or reserved it, since the plan.
        const std::optional<std::vector<Lattice*>> cells = claimable(*board, *monster, next);
        if (!cells) {
            engine::Log::Debug("monster walk: {}|{} was taken, the walk ends here", next.X, next.Y);
            break;
        }
        // Holds every cell of this step through both waits, and a break gives them back through
        // the destructor. It must come after claimable, since the raised flags would make
        // Placement refuse the monster's own step.
        CellReservation reservation(*cells);
        // The board may be torn down while the monster turns or moves.
        const auto cell = [&]() -> Lattice* {
            return monster && board ? board->GetLattice(next.X, next.Y) : nullptr;
        };
        // No null test is needed here: claimable has just found the cell and nothing has been
        // awaited since.
        monster->Turn(cell()->transform().position());
        co_await engine::WaitForSeconds(kTurnWait);
        if (!cell()) break;
        monster->Move(seat_position(*cell()));
        co_await engine::WaitForSeconds(kMoveWait);
        Lattice* target = cell();
        // Breaking off here or after the first wait skips step_onto, so the monster is not seated
        // on the new cell.
        if (!target) break;
        step_onto(*board, *monster, *target);
        plan.path.erase(plan.path.begin());
        reservation.Release();
        // A foothold crossed on the way ends the walk as well, even if it is not the planned end.
        if (Footholds::Contains(plan.footholds, next.X, next.Y)) break;
        ++steps;
    }
    // Reached from each break as well as from the normal end of the loop, so the action is closed
    // in one place.
    end_action(ai.Get());
}

}  // namespace Tezmo

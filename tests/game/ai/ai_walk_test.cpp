/*
 * Lets monsters walk on a real board and checks what is left behind: the anchor cell, the cells'
 * contents, the pools, the clouds, the reservations and the number of action ends. Most tests
 * place the hero and some blocks so that the foothold and path are known in advance, then run
 * Phase. Where two monsters compete, some tests switch the AIs by hand, because the order and
 * timing of planning matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "game/Piece.h"
#include "game/ai/AIFixture.h"
#include "game/system/EffectSystem.h"
#include "third/GamePool.h"

namespace Tezmo::AITesting {
namespace {

class MonsterWalkTest : public AITest {
protected:
    // Positions are sums of floats, so they are compared with a small tolerance instead of for
    // equality.
    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance(a, b) < 1e-3f;
    }

    // Whether a cloud effect is showing on the cell.
    bool CloudOn(int row, int col) {
        const engine::Vector3 at = board().GetLattice(row, col)->transform().position();
        for (const GamePool* pool : EffectSystem::Instance().AllPools()) {
            const engine::GameObject* container = pool ? pool->Container() : nullptr;
            if (!container || container->name().find("cloud") == std::string::npos) continue;
            for (const auto& child : container->children()) {
                // Effects handed back to a pool may still be its children, so an inactive cloud on
                // the spot does not count.
                if (child->activeSelf() && Near(child->transform().position(), at)) return true;
            }
        }
        return false;
    }

    // Something seated on (row, col) that monsters may walk over but that is no brick.
    engine::GameObject* SeatWalkable(int row, int col) {
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
            "name": "puddle",
            "components": [{"type": "TagSub", "_isWalkable": true}, {"type": "Locator"}]
        })"));
        engine::GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
        // The brick goes first, so the new object is the only thing in the cell and a later check
        // cannot mistake one for the other.
        Empty(row, col);
        board().GetLattice(row, col)->Push(node);
        return node;
    }
};

// Three phases from (9, 3) with speed 2: over (8, 3) to (7, 3), then one step to (6, 3), then the
// strike. A monster that arrives on a foothold has to wait for its next phase to attack, which is
// why the hero keeps 100 until the third.
TEST_F(MonsterWalkTest, WalksUpToSpeedThenStopsOnTheFootholdAndStrikesOnlyInTheNextPhase) {
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 0);
    Monster* monster = Spawn(9, 3, 2, {{1, 0}});
    const engine::GameObject* node = &monster->gameObject();

    Phase({monster});
    EXPECT_EQ(ActEnds(), 1u);
    EXPECT_EQ(Anchor(monster), Coordinate(7, 3));
    EXPECT_TRUE(OnCell(board(), 7, 3, node));
    for (const Coordinate& left : {Coordinate(9, 3), Coordinate(8, 3)}) {
        EXPECT_FALSE(OnCell(board(), left.X, left.Y, node)) << left.X;
        // The start cell and the cell passed through both end up empty, so no brick remains on the
        // path.
        EXPECT_TRUE(board().GetLattice(left.X, left.Y)->IsEmpty()) << left.X;
    }
    const engine::Vector3 cell = board().GetLattice(7, 3)->transform().position();
    // A seated monster shares the cell's x and y, but its z is shifted by the row's depth.
    const engine::Vector3 seat{cell.x, cell.y, cell.z - CheckerBoard::GetRowZ(7)};
    EXPECT_TRUE(Near(monster->transform().position(), seat));

    Phase({monster});
    EXPECT_EQ(ActEnds(), 2u);
    EXPECT_EQ(Anchor(monster), Coordinate(6, 3)) << "stops on the foothold with a step left";
    Seconds(2.0f);
    EXPECT_EQ(hero->Attr()->Hp, 100) << "reaching the foothold does not strike";
    EXPECT_EQ(ActEnds(), 2u);

    Phase({monster});
    EXPECT_EQ(ActEnds(), 3u);
    EXPECT_EQ(Anchor(monster), Coordinate(6, 3));
    EXPECT_EQ(hero->Attr()->Hp, 90);
}

// The hero on (4, 3) could be struck from (5, 3), (3, 3), (4, 4) and (4, 2), and three of these
// are blocked. On the way to row 5 the cell (6, 1) is blocked, so the second step goes from (7, 1)
// to (6, 2).
TEST_F(MonsterWalkTest, ABlockOnTheRowsTurnsTheWalkDiagonallyAlongTheBlockedRow) {
    SpawnHero(4, 3);
    // Only (5, 3) is left to strike from.
    Block(4, 2);
    Block(4, 4);
    Block(3, 3);
    Block(6, 1);
    Monster* monster = Spawn(8, 1, 2, {{1, 0}});
    Phase({monster});
    EXPECT_EQ(Anchor(monster), Coordinate(6, 2)) << "from (7, 1) straight to (6, 2)";
    EXPECT_FALSE(OnCell(board(), 7, 1, &monster->gameObject()));
    EXPECT_EQ(ActEnds(), 1u);
}

TEST_F(MonsterWalkTest, ABrickOnTheWayGoesBackToItsPoolUnderACloud) {
    SpawnHero(5, 3);
    Monster* monster = Spawn(7, 3, 1, {{1, 0}});
    engine::GameObject* brick = board().GetLattice(6, 3)->Peek();
    ASSERT_NE(brick->GetComponent<Piece>(), nullptr);
    // The pool is looked up by colour before the walk, while the brick still lies on the board, so
    // that its idle count can be compared afterwards.
    const GamePool* pool = board().ElementSys()->Pool(brick->GetComponent<Piece>()->GetColorType());
    const size_t idle = pool->IdleCount();
    Phase({monster});
    EXPECT_EQ(Anchor(monster), Coordinate(6, 3));
    EXPECT_EQ(board().GetLattice(6, 3)->Count(), 1u);
    EXPECT_EQ(board().GetLattice(6, 3)->Peek(), &monster->gameObject());
    EXPECT_FALSE(brick->activeSelf());
    EXPECT_EQ(pool->IdleCount(), idle + 1);
    EXPECT_TRUE(CloudOn(6, 3));
}

TEST_F(MonsterWalkTest, AnEmptyCellOrAWalkableNonBrickIsNotHandedToTheBrickPools) {
    SpawnHero(5, 3);
    Monster* monster = Spawn(8, 3, 2, {{1, 0}});
    Empty(7, 3);
    engine::GameObject* puddle = SeatWalkable(6, 3);
    // Starts after the board is set up, so it holds only what the phase itself logs.
    engine::LogCapture logs;
    Phase({monster});
    EXPECT_EQ(Anchor(monster), Coordinate(6, 3));
    EXPECT_EQ(board().GetLattice(7, 3)->Count(), 0u) << "passed through, left empty";
    const Lattice* foothold = board().GetLattice(6, 3);
    EXPECT_TRUE(foothold->Contains(puddle)) << "the non-brick stays where it was";
    // The monster lies on top of the puddle in the same cell, where a brick would have been
    // removed.
    EXPECT_EQ(foothold->Peek(), &monster->gameObject());
    EXPECT_TRUE(puddle->activeSelf());
    EXPECT_FALSE(logs.Contains("is not a brick"));
}

TEST_F(MonsterWalkTest, AWideMonsterStepsWithItsWholeFootprint) {
    SpawnHero(5, 3);
    Monster* monster = Spawn(8, 2, 1, {{1, 0}}, {{1, 0}});
    // Kept before the walk, because afterwards the cell holds the monster and the brick can no
    // longer be reached through it.
    engine::GameObject* right = board().GetLattice(7, 3)->Peek();
    Phase({monster});
    const engine::GameObject* node = &monster->gameObject();
    EXPECT_EQ(Anchor(monster), Coordinate(7, 2));
    EXPECT_TRUE(OnCell(board(), 7, 2, node));
    // Both halves move up one row together, from (8, 2) and (8, 3) to (7, 2) and (7, 3). Each cell
    // entered loses its brick and shows its own cloud.
    EXPECT_TRUE(OnCell(board(), 7, 3, node));
    EXPECT_FALSE(OnCell(board(), 8, 2, node));
    EXPECT_FALSE(OnCell(board(), 8, 3, node));
    EXPECT_EQ(board().GetLattice(7, 3)->Count(), 1u);
    EXPECT_FALSE(right->activeSelf()) << "the brick under the right half went back";
    EXPECT_TRUE(CloudOn(7, 2));
    EXPECT_TRUE(CloudOn(7, 3));
}

// One path is (7, 3), (6, 3) and the other (6, 4), (6, 3). Each monster reserves its first cell
// inside the switch, and the last cell is reserved only when the last step begins. The first
// monster gets it, so the second ends its action on (6, 4), one step early.
TEST_F(MonsterWalkTest, TwoMonstersForOneCellTheReservationDecides) {
    SpawnHero(5, 3);
    Block(5, 4);
    Block(5, 2);
    Block(4, 3);
    // Both head for (6, 3), the one foothold left, and reach their last step together.
    Monster* first = Spawn(8, 3, 2, {{1, 0}});
    Monster* second = Spawn(6, 5, 2, {{1, 0}});
    const size_t before = ActEnds();
    AiOf(first)->SwitchState(std::make_shared<MoveState>(AiOf(first)));
    AiOf(second)->SwitchState(std::make_shared<MoveState>(AiOf(second)));
    EXPECT_TRUE(Reserved(7, 3));
    EXPECT_TRUE(Reserved(6, 4));
    Seconds(2.0f);
    EXPECT_EQ(ActEnds(), before + 2);
    EXPECT_EQ(Anchor(first), Coordinate(6, 3));
    EXPECT_EQ(Anchor(second), Coordinate(6, 4)) << "found its last cell reserved and stopped";
    EXPECT_EQ(board().GetLattice(6, 3)->Count(), 1u);
    // A reservation left behind would block its cell for later walks, so the whole board is
    // checked, including the cell the second monster failed to get.
    for (int row = 0; row < board().Row(); ++row) {
        for (int col = 0; col < board().Col(); ++col)
            EXPECT_FALSE(Reserved(row, col)) << row << "," << col;
    }
}

TEST_F(MonsterWalkTest, AMonsterPlannedLaterAvoidsTheCellAnEarlierOneReserved) {
    SpawnHero(5, 3);
    Block(4, 3);
    Block(5, 2);
    Monster* first = Spawn(7, 3, 1, {{1, 0}});
    Monster* second = Spawn(6, 5, 2, {{1, 0}});
    // The footholds left are (6, 3) and (5, 4). The first monster needs one step to (6, 3). The
    // second goes rows first from (6, 5), over (5, 5) to (5, 4), which uses its speed of 2.
    Phase({first, second});
    EXPECT_EQ(Anchor(first), Coordinate(6, 3));
    EXPECT_EQ(Anchor(second), Coordinate(5, 4));
    EXPECT_EQ(ActEnds(), 2u);
}

TEST_F(MonsterWalkTest, ACellTakenDuringTheWalkEndsItThereWithOneActionEnd) {
    SuperMan* hero = SpawnHero(5, 3);
    Block(5, 4);
    Block(5, 2);
    Block(4, 3);
    // With speed 3 its path is (8, 3), (7, 3), (6, 3). The taker is one step from (6, 3) and gets
    // there while the walker is still on its way.
    Monster* walker = Spawn(9, 3, 3, {{1, 0}});
    Monster* taker = Spawn(6, 4, 1, {{1, 0}});
    AiOf(walker)->SwitchState(std::make_shared<MoveState>(AiOf(walker)));
    Frames(3);
    // Planned after the walker had laid its path through (6, 3).
    AiOf(taker)->SwitchState(std::make_shared<MoveState>(AiOf(taker)));
    Seconds(3.0f);
    EXPECT_EQ(ActEnds(), 2u);
    EXPECT_EQ(Anchor(taker), Coordinate(6, 3));
    // The walker keeps the last cell it reached. It does not look for another path, and its
    // cut-off walk still sends one action end.
    EXPECT_EQ(Anchor(walker), Coordinate(7, 3));
    const Lattice* taken = board().GetLattice(6, 3);
    EXPECT_EQ(taken->Count(), 1u);
    EXPECT_EQ(taken->Peek(), &taker->gameObject());
    EXPECT_TRUE(OnCell(board(), 7, 3, &walker->gameObject()));
    // The taker has reached a foothold, but arriving is not a strike.
    EXPECT_EQ(hero->Attr()->Hp, 100);
}

}  // namespace
}  // namespace Tezmo::AITesting

namespace Tezmo::AITesting {
namespace {

// One attack range and the cell where the walk ends for it.
struct TieCase {
    std::vector<Coordinate> range;
    Coordinate end;
};

TEST_F(MonsterWalkTest, OfTwoEquallyNearFootholdsTheEarlierInTheListIsTaken) {
    // From (8, 3) the footholds (6, 4) and (6, 2) lie mirror-like: the entry listed first wins.
    SpawnHero(5, 3);
    const engine::Vector3 from = board().GetLattice(8, 3)->transform().position();
    // Makes sure that the board really gives a tie; otherwise the test would only show that the
    // nearer cell wins.
    EXPECT_NEAR(engine::Vector3::Distance(board().GetLattice(6, 4)->transform().position(), from),
                engine::Vector3::Distance(board().GetLattice(6, 2)->transform().position(), from),
                1e-5f);
    const TieCase cases[] = {{{{1, 1}, {1, -1}}, {6, 4}}, {{{1, -1}, {1, 1}}, {6, 2}}};
    for (const TieCase& c : cases) {
        // Speed 3 is just enough: (7, 3), (6, 3), then sideways to (6, 4) or (6, 2).
        Monster* monster = Spawn(8, 3, 3, c.range);
        Phase({monster});
        EXPECT_EQ(Anchor(monster), c.end);
        // Clears the foothold and hides the old monster, so the second case starts with the same
        // free cells.
        monster->GetComponent<Locator>()->BrokenConnect();
        monster->gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace Tezmo::AITesting

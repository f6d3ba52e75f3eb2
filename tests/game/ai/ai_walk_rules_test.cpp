/*
 * Tests the rules behind a walk directly, without letting time run. Footholds turns the hero's
 * cell and an attack range into cells to strike from, Placement tells whether a monster fits on a
 * cell, and WalkPlanner picks the nearest candidate and lays the path. Results are compared as
 * ordered lists, because the order of candidates later settles ties.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ai/AIFixture.h"
#include "game/role/AI/Footholds.h"
#include "game/role/AI/Placement.h"
#include "game/role/AI/WalkPlanner.h"

namespace Tezmo::AITesting {
namespace {

struct FootholdCase {
    const char* name;
    Coordinate hero;
    std::vector<Coordinate> range;
    std::vector<Coordinate> expected;
};

class WalkRulesTest : public AITest {};

// An entry (r, c) is tried as (r, c), (-r, -c), (c, r) and (-c, -r). For {1, 1} the last two
// repeat the first two, which leaves two cells. In the far corner (10, 6), {2, 0} would give (12,
// 6), (8, 6), (10, 8) and (10, 4), and only the second and fourth lie on the board.
TEST_F(WalkRulesTest, FootholdsTakeTheFourFormsOfEachEntryOnceAndOnTheBoard) {
    const FootholdCase cases[] = {
        {"side entry gives the four neighbours",
         {5, 3},
         {{1, 0}},
         {{6, 3}, {4, 3}, {5, 4}, {5, 2}}},
        {"diagonal entry gives one diagonal only", {5, 3}, {{1, 1}}, {{6, 4}, {4, 2}}},
        {"the other diagonal needs its own entry",
         {5, 3},
         {{1, 1}, {1, -1}},
         {{6, 4}, {4, 2}, {6, 2}, {4, 4}}},
        {"an entry repeating known cells adds nothing",
         {5, 3},
         {{1, 0}, {0, 1}, {-1, 0}},
         {{6, 3}, {4, 3}, {5, 4}, {5, 2}}},
        {"cells off the board are left out", {0, 0}, {{1, 0}}, {{1, 0}, {0, 1}}},
        {"far corner", {10, 6}, {{2, 0}, {1, 1}}, {{8, 6}, {10, 4}, {9, 5}}},
        {"no range, no footholds", {5, 3}, {}, {}},
    };
    for (const FootholdCase& c : cases) {
        EXPECT_EQ(Footholds::Toward(board(), c.hero, c.range), c.expected) << c.name;
    }
}

TEST_F(WalkRulesTest, AFreeCellIsUnreservedAndEmptyOwnOrWalkable) {
    Monster* monster = Spawn(8, 3, 1, {{1, 0}});
    SpawnHero(5, 3);
    Block(7, 2);
    Empty(7, 4);
    const Placement placement(board(), monster->gameObject(), monster->GetFootprint());
    EXPECT_TRUE(placement.IsFree(*board().GetLattice(8, 3))) << "the monster's own cell";
    EXPECT_TRUE(placement.IsFree(*board().GetLattice(7, 3))) << "a walkable brick";
    EXPECT_TRUE(placement.IsFree(*board().GetLattice(7, 4))) << "an empty cell";
    EXPECT_FALSE(placement.IsFree(*board().GetLattice(7, 2))) << "a solid actor";
    EXPECT_FALSE(placement.IsFree(*board().GetLattice(5, 3))) << "the hero";
    // The same cell was free a few lines above, so the flag alone makes the difference. The
    // placement was built before the flag was set, so it must read reservations at the time of the
    // call.
    board().GetLattice(7, 3)->GetComponent<OccupyTag>()->SetOccupy(true);
    EXPECT_FALSE(placement.IsFree(*board().GetLattice(7, 3))) << "a reserved cell";
}

// The same pair means different directions here. In the range, {1, 0} is one row down from the
// hero; in the footprint it is one column to the right of the anchor, so this monster covers (8,
// 2) and (8, 3).
TEST_F(WalkRulesTest, AWideMonsterNeedsEveryFootprintCellFree) {
    // Two cells wide: the anchor and the cell to its right.
    Monster* monster = Spawn(8, 2, 1, {{1, 0}}, {{1, 0}});
    ASSERT_TRUE(board().GetLattice(8, 3)->Contains(&monster->gameObject()));
    Block(6, 4);
    const Placement placement(board(), monster->gameObject(), monster->GetFootprint());
    EXPECT_TRUE(placement.IsPlaceable(8, 3)) << "half on its own cells";
    EXPECT_TRUE(placement.IsPlaceable(7, 2));
    EXPECT_FALSE(placement.IsPlaceable(6, 3)) << "its right half would stand on the block";
    EXPECT_FALSE(placement.IsPlaceable(6, 6)) << "its right half would be off the board";
    // Cells off the board are left out of the list instead of being returned as null. A short list
    // is thus the sign that the monster does not fit, even when the cells in it are free.
    EXPECT_EQ(placement.FootprintCells(6, 6).size(), 1u);
    EXPECT_EQ(placement.FootprintCells(6, 5).size(), 2u);
}

// The distances are 1, 1 and 2. Swapping the first two changes the winner, so it is the position
// in the list that decides and not the coordinates.
TEST(WalkPlannerNearest, AnEquallyNearLaterCandidateDoesNotWin) {
    const std::vector<WalkPlanner::Candidate> tie{
        {{6, 4}, {1, 0, 0}}, {{6, 2}, {-1, 0, 0}}, {{4, 4}, {0, 2, 0}}};
    EXPECT_EQ(WalkPlanner::Nearest(tie, {0, 0, 0}), Coordinate(6, 4));
    const std::vector<WalkPlanner::Candidate> swapped{tie[1], tie[0], tie[2]};
    EXPECT_EQ(WalkPlanner::Nearest(swapped, {0, 0, 0}), Coordinate(6, 2));
}

// The second candidate is nearer by a tenth of the tolerance, which still counts as a tie and
// leaves the first as winner. At 0.99 against 1 the gap is real and the later candidate wins.
TEST(WalkPlannerNearest, RoundingNoiseIsATieButAnyRealGapIsNot) {
    const float noise = WalkPlanner::kTieTolerance / 10.0f;
    const std::vector<WalkPlanner::Candidate> noisy{{{6, 4}, {1, 0, 0}},
                                                    {{6, 2}, {-(1.0f - noise), 0, 0}}};
    EXPECT_EQ(WalkPlanner::Nearest(noisy, {0, 0, 0}), Coordinate(6, 4));
    const std::vector<WalkPlanner::Candidate> nearer{{{6, 4}, {1, 0, 0}}, {{6, 2}, {-0.99f, 0, 0}}};
    EXPECT_EQ(WalkPlanner::Nearest(nearer, {0, 0, 0}), Coordinate(6, 2));
}

// On the plane the first is at 1 and the second at 2. With depth the first is at the square root
// of 10, about 3.16, so the second wins. An empty list gives no value rather than a default cell.
TEST(WalkPlannerNearest, DistanceIsCountedInThreeDimensions) {
    // Nearer on the board's plane, farther once depth counts.
    const std::vector<WalkPlanner::Candidate> cells{{{1, 1}, {1, 0, 3}}, {{2, 2}, {2, 0, 0}}};
    EXPECT_EQ(WalkPlanner::Nearest(cells, {0, 0, 0}), Coordinate(2, 2));
    EXPECT_FALSE(WalkPlanner::Nearest({}, {0, 0, 0}).has_value());
}

struct PathCase {
    const char* name;
    Coordinate from;
    Coordinate to;
    std::vector<Coordinate> blocks;
    std::vector<Coordinate> expected;
};

// The path leaves out the start and includes the goal when it is reached. From (8, 1) to (5, 3)
// with (6, 1) blocked, it takes (7, 1), then steps diagonally to (6, 2) and on to (6, 3). It does
// not go back to the rows, so it ends one row short of the goal.
TEST_F(WalkRulesTest, PathGoesRowsFirstThenColumnsAndStopsAtABlock) {
    const PathCase cases[] = {
        {"straight up", {9, 3}, {6, 3}, {}, {{8, 3}, {7, 3}, {6, 3}}},
        {"rows then columns", {8, 1}, {6, 3}, {}, {{7, 1}, {6, 1}, {6, 2}, {6, 3}}},
        {"downward and to the left", {3, 5}, {5, 4}, {}, {{4, 5}, {5, 5}, {5, 4}}},
        {"a block on the rows turns along that row",
         {8, 1},
         {5, 3},
         {{6, 1}},
         {{7, 1}, {6, 2}, {6, 3}}},
        {"a block on the columns ends the path",
         {8, 1},
         {6, 4},
         {{6, 3}},
         {{7, 1}, {6, 1}, {6, 2}}},
        {"already there", {6, 3}, {6, 3}, {}, {}},
    };
    for (const PathCase& c : cases) {
        std::vector<engine::GameObject*> blocks;
        for (const Coordinate& cell : c.blocks)
            blocks.push_back(Block(cell.X, cell.Y));
        Monster* monster = Spawn(c.from.X, c.from.Y, 1, {{1, 0}});
        const Placement placement(board(), monster->gameObject(), monster->GetFootprint());
        EXPECT_EQ(WalkPlanner::Path(board(), placement, c.from, c.to), c.expected) << c.name;
        // All cases share one board, so the actors of this case are taken off their cells before
        // the next one is laid out.
        for (engine::GameObject* block : blocks)
            block->GetComponent<Locator>()->BrokenConnect();
        monster->GetComponent<Locator>()->BrokenConnect();
    }
}

}  // namespace
}  // namespace Tezmo::AITesting

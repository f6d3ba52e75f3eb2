#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainPlanner.h"

namespace host {
namespace {

// A board from rows of letters: H the hero, r/g/b bricks of three colours, M a monster (one
// per letter position unless joined by the same digit: 1..9 are cells of monster n), . empty,
// # no cell.
BoardSnapshot Board(const std::vector<std::string>& rows, int hp = 10, int atk = 10) {
    BoardSnapshot board;
    board.rows = static_cast<int>(rows.size());
    board.cols = static_cast<int>(rows[0].size());
    board.heroAtk = atk;
    board.cells.resize(static_cast<size_t>(board.rows * board.cols));
    int nextMonster = 100;
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.cols; ++c) {
            BoardSnapshot::Cell& cell = board.At(r, c);
            const char ch = rows[r][c];
            cell.exists = ch != '#';
            if (ch == 'H') {
                cell.hero = true;
                board.heroRow = r;
                board.heroCol = c;
            } else if (ch == 'r' || ch == 'g' || ch == 'b') {
                cell.linkable = true;
                cell.colour = ch == 'r' ? 0 : ch == 'g' ? 1 : 2;
            } else if (ch == 'M' || (ch >= '1' && ch <= '9')) {
                cell.linkable = true;
                cell.monster = ch == 'M' ? nextMonster++ : ch - '0';
                cell.hp = hp;
            }
        }
    }
    return board;
}

bool Follows(const BoardSnapshot& board, const ChainPlanner::Plan& plan) {
    int row = board.heroRow;
    int col = board.heroCol;
    int colour = -1;
    for (const auto& [r, c] : plan.cells) {
        if (std::abs(r - row) > 1 || std::abs(c - col) > 1) return false;
        const BoardSnapshot::Cell& cell = board.At(r, c);
        if (!cell.linkable) return false;
        if (cell.colour >= 0) {
            if (colour >= 0 && cell.colour != colour) return false;
            colour = cell.colour;
        }
        row = r;
        col = c;
    }
    return true;
}

TEST(ChainPlanner, KeepsToOneColourAndNeighbouringCells) {
    const BoardSnapshot board = Board({
        "rgrg",
        "grgr",
        "rgrg",
        "gHgr",
    });
    const ChainPlanner::Plan plan = ChainPlanner().Best(board);
    ASSERT_FALSE(plan.cells.empty());
    EXPECT_TRUE(Follows(board, plan));
    // The diagonal red line is longer than any green path from the hero.
    EXPECT_GE(plan.cells.size(), 4u);
}

TEST(ChainPlanner, GoesForTheKillOverALongerChain) {
    const BoardSnapshot board = Board(
        {
            "rrrrr",
            "rrrrr",
            "bbMbb",
            "bbHbb",
        },
        5);
    const ChainPlanner::Plan plan = ChainPlanner().Best(board);
    ASSERT_FALSE(plan.cells.empty());
    EXPECT_TRUE(Follows(board, plan));
    bool strikes = false;
    for (const auto& cell : plan.cells)
        strikes = strikes || cell == std::pair{2, 2};
    EXPECT_TRUE(strikes) << "the monster next to the hero dies to one blow";
}

TEST(ChainPlanner, CountsALargeMonsterOnceForItsKill) {
    const BoardSnapshot board = Board({"11", "11", "H."}, 15, 10);
    const ChainPlanner planner;
    // Two blows of 10 (with the combo a little more) kill the 15 hit point monster once.
    const double one = planner.Score(board, {{1, 0}});
    const double two = planner.Score(board, {{1, 0}, {1, 1}});
    const double three = planner.Score(board, {{1, 0}, {1, 1}, {0, 1}});
    EXPECT_GT(two, one);
    EXPECT_LT(three - two, two - one) << "a third blow on a dead monster adds no kill";
}

TEST(ChainPlanner, NothingToLinkGivesNoPlan) {
    EXPECT_TRUE(ChainPlanner().Best(Board({"#.#", ".H.", "..."})).cells.empty());
}

TEST(ChainPlanner, StaysWithinItsBoundsOnAWideOpenBoard) {
    std::vector<std::string> rows(11, std::string(7, 'r'));
    rows[10][3] = 'H';
    const ChainPlanner::Plan plan = ChainPlanner().Best(Board(rows));
    EXPECT_TRUE(Follows(Board(rows), plan));
    EXPECT_LE(plan.cells.size(), static_cast<size_t>(ChainPlanner::kMaxLength));
}

}  // namespace
}  // namespace host

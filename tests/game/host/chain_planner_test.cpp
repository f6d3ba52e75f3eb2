/*
 * Checks the chain planner on small boards drawn as text and against a slow reference search.
 * Board turns rows of letters into a snapshot, Follows checks that a plan is a legal walk from the
 * hero, and RandomBoard makes repeatable battle-sized boards from a seed. PlainSearch walks the
 * same chains in the same order and scores each one from scratch, so the planner's faster result
 * must match it cell for cell and score for score, even where the visit limit cuts the search
 * short.
 */
#include <gtest/gtest.h>

#include <random>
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
    // The first row sets the width, so there must be at least one row and the others must be as
    // long.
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
                // Ids from 100 up keep each M apart from the others and from the digit monsters 1
                // to 9. The rows "11", "11" give four cells that all carry id 1.
                cell.monster = ch == 'M' ? nextMonster++ : ch - '0';
                cell.hp = hp;
            }
        }
    }
    return board;
}

// Walks the plan from the hero: each step may move at most one row and one column, diagonals
// included, onto a linkable cell. The first cell with a colour fixes the colour of the chain,
// while a cell whose colour is below zero fits any chain. An empty plan passes too, so a test that
// needs a chain must assert that separately.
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
    // The chain may run on past the monster into the red rows, so the whole plan is searched and
    // not just its first cell.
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
    // The gains are compared, not the totals: the second blow takes the damage from 10 to at least
    // 20, past 15, so its step must be bigger than that of the third.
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

// The plain search the planner must agree with: every chain in the search's order, scored
// from scratch, the first of the highest score kept, at most kMaxVisits chains.
class PlainSearch {
public:
    // Keeps only a reference, so the board must outlive the search.
    explicit PlainSearch(const BoardSnapshot& board) : _board(board) {}

    ChainPlanner::Plan Run() {
        grow(_board.heroRow, _board.heroCol, -1);
        return _best;
    }

private:
    // Tries the neighbours from the row above to the row below, left to right. This order settles
    // which of two equal chains is kept and which chains are seen before the limit, so it has to
    // match the planner's. The limit is tested before each neighbour, which makes every level of
    // the recursion unwind once it is reached.
    void grow(int row, int col, int colour) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (_visits >= ChainPlanner::kMaxVisits) return;
                visit(row + dr, col + dc, colour);
            }
        }
    }

    void visit(int row, int col, int colour) {
        if (!_board.Inside(row, col) || in_chain(row, col)) return;
        const BoardSnapshot::Cell& cell = _board.At(row, col);
        // The middle offset of grow lands on the cell it started from; in_chain turns that away,
        // or this hero test does on the first step.
        if (!cell.exists || !cell.linkable || cell.hero) return;
        if (cell.colour >= 0 && colour >= 0 && cell.colour != colour) return;
        // Only chains that pass the checks above count towards the limit, not the rejected
        // neighbours.
        ++_visits;
        _chain.emplace_back(row, col);
        const double score = ChainPlanner().Score(_board, _chain);
        // The strict comparison keeps the earlier of two equal scores, and the empty test lets the
        // first chain in whatever its score.
        if (_best.cells.empty() || score > _best.score) _best = {_chain, score};
        if (static_cast<int>(_chain.size()) < ChainPlanner::kMaxLength)
            grow(row, col, colour >= 0 ? colour : cell.colour);
        // Takes the cell off again so that the next neighbour extends the same chain.
        _chain.pop_back();
    }

    bool in_chain(int row, int col) const {
        return std::find(_chain.begin(), _chain.end(), std::pair{row, col}) != _chain.end();
    }

    const BoardSnapshot& _board;
    std::vector<std::pair<int, int>> _chain;
    ChainPlanner::Plan _best;
    int _visits = 0;
};

// A battle-sized board of random bricks, holes and monsters; some monsters cover several
// cells, a few have cells of uneven armor or no hit points left.
BoardSnapshot RandomBoard(uint32_t seed) {
    std::mt19937 random(seed);
    // The generator's sequence is fixed by the standard and the plain remainder adds nothing
    // library-specific, so a seed gives the same board everywhere. Adding or reordering rolls
    // changes the boards of all seeds.
    const auto roll = [&random](int below) { return static_cast<int>(random() % below); };
    BoardSnapshot board;
    board.rows = 11;
    board.cols = 7;
    board.heroAtk = 5 + roll(40);
    board.cells.resize(77);
    const int colours = 2 + roll(4);
    for (BoardSnapshot::Cell& cell : board.cells) {
        cell.exists = roll(12) != 0;
        cell.linkable = cell.exists && roll(10) != 0;
        if (cell.linkable) cell.colour = roll(colours);
    }
    const int monsters = roll(9);
    for (int id = 0; id < monsters; ++id) {
        // The corner lies in rows 0 to 9 and columns 0 to 5, so a monster of size 2 reaches row 10
        // and column 6 at most and stays on the 11 by 7 board.
        const int row = roll(10);
        const int col = roll(6);
        const int size = 1 + roll(2);
        const int hp = roll(15) == 0 ? 0 : 1 + roll(120);
        const int armor = roll(8);
        const bool uneven = roll(6) == 0;
        for (int r = row; r < row + size; ++r) {
            for (int c = col; c < col + size; ++c) {
                BoardSnapshot::Cell& cell = board.At(r, c);
                // Replaces the whole cell, brick colour included; a later monster can also take
                // cells from an earlier one.
                cell = {.exists = true, .linkable = true, .monster = 500 + id, .hp = hp};
                cell.armor = uneven ? roll(8) : armor;
            }
        }
    }
    board.heroRow = roll(11);
    board.heroCol = roll(7);
    // Placed last, so nothing can overwrite the hero, who may take a brick's, a hole's or a
    // monster's place.
    board.At(board.heroRow, board.heroCol) = {.exists = true, .hero = true};
    return board;
}

TEST(ChainPlanner, ChoosesWhatAPlainSearchOfTheSameChainsChooses) {
    int bounded = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const BoardSnapshot board = RandomBoard(seed);
        const ChainPlanner::Plan fast = ChainPlanner().Best(board);
        const ChainPlanner::Plan plain = PlainSearch(board).Run();
        ASSERT_EQ(fast.cells, plain.cells) << "board " << seed;
        // Compared as exact doubles, so the planner may not add up the score in a way that rounds
        // differently.
        ASSERT_EQ(fast.score, plain.score) << "board " << seed;
        if (!fast.cells.empty()) {
            EXPECT_EQ(fast.score, ChainPlanner().Score(board, fast.cells)) << "board " << seed;
        }
        // Counts the boards whose best chain has more than one cell; without this the test could
        // pass on empty or single-cell plans alone.
        bounded += fast.cells.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(bounded, 20) << "the boards should give chains of some length";
}

TEST(ChainPlanner, AgreesWithThePlainSearchWhereTheVisitBoundCutsTheSearch) {
    // One colour everywhere: far more chains than the search may visit.
    std::vector<std::string> rows(11, std::string(7, 'r'));
    rows[5][3] = 'H';
    rows[4][3] = '1';
    rows[4][4] = '1';
    rows[7][2] = 'M';
    const BoardSnapshot board = Board(rows, 30, 12);
    const ChainPlanner::Plan fast = ChainPlanner().Best(board);
    const ChainPlanner::Plan plain = PlainSearch(board).Run();
    EXPECT_EQ(fast.cells, plain.cells);
    EXPECT_EQ(fast.score, plain.score);
}

TEST(ChainPlanner, AnEmptyBoardOrChainGivesNothing) {
    EXPECT_TRUE(ChainPlanner().Best(BoardSnapshot{}).cells.empty());
    EXPECT_EQ(ChainPlanner().Score(Board({"rH"}), {}), 0.0);
}

}  // namespace
}  // namespace host

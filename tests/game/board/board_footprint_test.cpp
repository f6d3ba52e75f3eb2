/*
 * Checks which cells an actor covers and how it leaves them. A seated actor has an anchor cell
 * plus offsets; its Locator turns these into cells, and the actor lies on the stack of each one.
 * Leaving pops one entry from each covered cell and clears the Locator. The last test exercises
 * the cell stacks directly.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BoardActor.h"
#include "BoardFixture.h"

namespace Tezmo::BoardTesting {
namespace {

using BoardFootprintTest = BoardTest;
using Cells = std::vector<std::pair<int, int>>;

// Keeps the order of the list, so comparing the result also checks that the anchor comes first and
// the offsets follow in the order given.
Cells Addresses(const std::vector<Lattice*>& lattices) {
    Cells cells;
    for (const Lattice* lattice : lattices)
        cells.emplace_back(lattice->Row(), lattice->Col());
    return cells;
}

TEST_F(BoardFootprintTest, OffsetsCountColumnsRightAndRowsUp) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    struct Case {
        int row, col;
        std::vector<Coordinate> size;
        Cells covered;
    };
    // Coordinate(a, b) stores X = a, Y = b; as an offset X is columns right, Y rows up.
    const Case cases[] = {
        {5, 2, {{1, 0}, {0, 1}, {1, 1}}, {{5, 2}, {5, 3}, {4, 2}, {4, 3}}},
        {10, 3, {}, {{10, 3}}},
        {8, 0, {{0, 2}}, {{8, 0}, {6, 0}}},
        {3, 4, {{2, 0}, {-1, -1}}, {{3, 4}, {3, 6}, {4, 3}}},
        // Off-board offsets are skipped.
        {0, 6, {{1, 0}, {0, 1}, {-1, 0}}, {{0, 6}, {0, 5}}},
    };
    // From anchor (5, 2) the offset X = 1, Y = 1 gives row 5 - 1 and column 2 + 1, so (4, 3). From
    // (0, 6) one step right is column 7 and one step up is row -1, both off the board; only the
    // step left to (0, 5) remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "anchor " << c.row << "," << c.col);
        engine::GameObject* actor = SeatActor(*board, c.row, c.col, c.size);
        const auto* locator = actor->GetComponent<Locator>();
        EXPECT_EQ(locator->X(), c.row);
        EXPECT_EQ(locator->Y(), c.col);
        EXPECT_EQ(Addresses(locator->Get_occupy_lattices()), c.covered);
        // Leaving empties the covered cells and restocking fills them again, so the next case
        // starts from a full board.
        actor->GetComponent<Locator>()->BrokenConnect();
        board->RestockPieces();
    }
}

TEST_F(BoardFootprintTest, BrokenConnectPopsEveryCoveredCellAndLeavesTheBoard) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    engine::GameObject* monster = SeatActor(*board, 5, 2, {{1, 0}, {0, 1}, {1, 1}});
    auto* locator = monster->GetComponent<Locator>();
    const Cells square{{5, 2}, {5, 3}, {4, 2}, {4, 3}};
    for (const auto& [r, c] : square)
        EXPECT_EQ(board->GetLattice(r, c)->Peek(), monster);

    // The cells are emptied but not refilled, which leaves 77 - 4 = 73 bricks for the last check.
    locator->BrokenConnect();
    for (const auto& [r, c] : square) {
        EXPECT_TRUE(board->GetLattice(r, c)->IsEmpty()) << r << "," << c;
    }
    EXPECT_FALSE(locator->IsEnable());
    EXPECT_EQ(locator->GetLattice(), nullptr);
    EXPECT_EQ(locator->GetCheckerBoard(), nullptr);
    EXPECT_EQ(locator->X(), -1);
    EXPECT_TRUE(locator->Get_occupy_lattices().empty());
    // Only the cells it covered changed.
    EXPECT_EQ(Bricks(*board).size(), static_cast<size_t>(kCells - 4));
}

TEST_F(BoardFootprintTest, BrokenConnectPopsOncePerCellWhateverIsOnTop) {
    // Mid-walk the hero stands on a living monster; a leaving monster pops the top, which is
    // then the hero, and the stack keeps one entry.
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    engine::GameObject* monster = SeatActor(*board, 6, 3);
    engine::GameObject* hero = engine::GameObject::Create("hero");
    Lattice* cell = board->GetLattice(6, 3);
    // Pushed straight onto the cell with no Locator of its own, so the monster's Locator still
    // covers this cell with the hero on top.
    cell->Push(hero);
    ASSERT_EQ(cell->Count(), 2u);
    monster->GetComponent<Locator>()->BrokenConnect();
    EXPECT_EQ(cell->Count(), 1u);
    EXPECT_EQ(cell->Peek(), monster);
}

TEST_F(BoardFootprintTest, ABrickCoversOnlyItsCell) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    // With no offsets to add, the brick's Locator lists just the anchor.
    const Locator* locator = board->GetLattice(7, 5)->Peek()->GetComponent<Locator>();
    EXPECT_EQ(Addresses(locator->Get_occupy_lattices()), (Cells{{7, 5}}));
}

TEST_F(BoardFootprintTest, CellStacksIgnoreDuplicatesAndEmptyReads) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    Lattice* cell = board->GetLattice(2, 2);
    engine::GameObject* brick = cell->Peek();
    // The brick is already on this stack, so pushing it again changes nothing.
    cell->Push(brick);
    EXPECT_EQ(cell->Count(), 1u);
    EXPECT_EQ(cell->Pop(), brick);
    // Reading an empty stack is allowed: Pop and Peek both give null.
    EXPECT_EQ(cell->Pop(), nullptr);
    EXPECT_EQ(cell->Peek(), nullptr);
    EXPECT_TRUE(cell->IsEmpty());
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    cell->Push(a);
    cell->Push(b);
    // The duplicate check covers the whole stack, not just the top: a lies under b, and pushing it
    // again neither adds an entry nor moves it up, so b stays on top.
    cell->Push(a);
    EXPECT_EQ(cell->Count(), 2u);
    EXPECT_EQ(cell->Peek(), b);
    cell->Release();
    EXPECT_TRUE(cell->IsEmpty());
    // The brick was popped by hand above and is on no cell, so the test hands it back to its pool
    // itself.
    board->ElementSys()->ReturnObject(brick);
}

}  // namespace
}  // namespace Tezmo::BoardTesting

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/tween/Tween.h"

namespace Tezmo::BoardTesting {
namespace {

using BoardFillTest = BoardTest;

// GetLattice gives null for a cell that has not been made yet, so this counts the cells made so
// far.
int CellCount(const CheckerBoard& board) {
    int count = 0;
    for (int r = 0; r < board.Row(); ++r) {
        for (int c = 0; c < board.Col(); ++c)
            count += board.GetLattice(r, c) ? 1 : 0;
    }
    return count;
}

TEST_F(BoardFillTest, EachBrickIsPlacedInTheFrameItsCellIsMade) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    const engine::RoutineHandle fill = StartFill(*board);
    // The checks come before the step: one cell and one brick must be there before Frame is first
    // called, and all 77 after 76 calls.
    for (int frame = 1; frame <= kCells; ++frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        ASSERT_EQ(CellCount(*board), frame);
        ASSERT_EQ(static_cast<int>(Bricks(*board).size()), frame);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                if (const Lattice* cell = board->GetLattice(r, c)) {
                    ASSERT_EQ(cell->Count(), 1u);
                }
            }
        }
        Frame();
    }
    // The fill then settles for 0.3 s of game time before it ends.
    EXPECT_TRUE(fill.IsRunning());
    // Ten frames are about 0.17 s, still short of the 0.3 s settle; the further 0.3 s takes it
    // past the end.
    Frames(10);
    EXPECT_TRUE(fill.IsRunning());
    Seconds(0.3f);
    EXPECT_FALSE(fill.IsRunning());
    EXPECT_EQ(Bricks(*board).size(), static_cast<size_t>(kCells));
}

TEST_F(BoardFillTest, BricksSitOnTheirCellsAndEnterFromScaleZero) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    StartFill(*board);
    // Only one brick exists at this point, and it must already be at scale zero, or it would show
    // at full size for a frame.
    Piece* first = Bricks(*board).front();
    EXPECT_EQ(first->transform().localScale(), engine::Vector3::zero());
    Frames(kCells);
    Seconds(1.0f);

    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
            Lattice* cell = board->GetLattice(r, c);
            engine::GameObject* top = cell->Peek();
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->parent(), &cell->gameObject());
            EXPECT_EQ(top->transform().localPosition(), engine::Vector3::zero());
            // The cell mesh is a unit quad, so a brick settles at scale 1 on its cell.
            const engine::Vector3 s = top->transform().localScale();
            EXPECT_NEAR(s.x, 1.0f, kEps);
            EXPECT_NEAR(s.y, 1.0f, kEps);
            // Bricks share their cell's depth.
            EXPECT_NEAR(top->transform().position().z, cell->transform().position().z, kEps);
            const auto* locator = top->GetComponent<Locator>();
            ASSERT_NE(locator, nullptr);
            EXPECT_TRUE(locator->IsEnable());
            EXPECT_EQ(locator->GetLattice(), cell);
            EXPECT_EQ(locator->GetCheckerBoard(), board);
            // X holds the row and Y the column, not the horizontal and vertical position the names
            // suggest.
            EXPECT_EQ(locator->X(), r);
            EXPECT_EQ(locator->Y(), c);
        }
    }
}

TEST_F(BoardFillTest, BricksStayAtScaleZeroWhileGameTimeIsPaused) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    // Set before the fill starts so that not even the first entrance moves.
    engine::Time::SetTimeScale(0.0f);
    const engine::RoutineHandle fill = StartFill(*board);
    // The 120 extra frames would be 2 s at normal speed, far more than the settle needs, so a fill
    // still running afterwards proves that it waits on game time.
    Frames(kCells + 120);
    // Cells and bricks come frame by frame, but neither the entrances nor the settle run.
    ASSERT_EQ(Bricks(*board).size(), static_cast<size_t>(kCells));
    for (const Piece* brick : Bricks(*board)) {
        EXPECT_EQ(brick->transform().localScale(), engine::Vector3::zero());
    }
    EXPECT_TRUE(fill.IsRunning());

    engine::Time::SetTimeScale(1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(fill.IsRunning());
    for (const Piece* brick : Bricks(*board)) {
        EXPECT_NEAR(brick->transform().localScale().x, 1.0f, kEps);
    }
}

TEST_F(BoardFillTest, AppearOvershootsThenSettles) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    Piece* brick = Bricks(*board).front();
    // Runs the entrance again on a settled brick. The scale changes at once, before a frame runs:
    // x and y start at a fifth of the size passed in, 0.2 for 1, while z takes the 0.02 as given.
    brick->Appear({1.0f, 1.0f, 0.02f});
    EXPECT_EQ(brick->transform().localScale(), (engine::Vector3{0.2f, 0.2f, 0.02f}));
    float widest = 0.0f;
    // 30 frames are 0.5 s. Taking the largest scale seen after each frame finds the overshoot of
    // 1.15; the narrow tolerance means the peak has to show in a frame, not fall between two.
    for (int i = 0; i < 30; ++i) {
        Frame();
        widest = std::max(widest, brick->transform().localScale().x);
    }
    EXPECT_NEAR(widest, 1.15f, kEps);
    const engine::Vector3 s = brick->transform().localScale();
    EXPECT_NEAR(s.x, 1.0f, kEps);
    EXPECT_NEAR(s.y, 1.0f, kEps);
    EXPECT_NEAR(s.z, 1.0f, kEps);
    EXPECT_FALSE(engine::Tween::IsTweening(brick->gameObject()));
}

TEST_F(BoardFillTest, WithUnequalAxesTheYChainSettlesLast) {
    CheckerBoard* board = FilledBoard();
    ASSERT_NE(board, nullptr);
    Piece* brick = Bricks(*board).front();
    // The x target is 2, yet x ends at 1 like the other axes, because the last write covers the
    // whole scale.
    brick->Appear({2.0f, 1.0f, 0.02f});
    Seconds(0.5f);
    // Both chains end by setting the whole scale; the y chain is updated after the x chain.
    const engine::Vector3 s = brick->transform().localScale();
    EXPECT_NEAR(s.x, 1.0f, kEps);
    EXPECT_NEAR(s.y, 1.0f, kEps);
    EXPECT_NEAR(s.z, 1.0f, kEps);
}

TEST_F(BoardFillTest, AFillBeforeTheCellsExistSkipsTheMissingCells) {
    // A board without cells: the fill finds nothing to put bricks on and says so.
    engine::GameObject* node = engine::GameObject::Create("checkerboard");
    // Added by hand, not through the scene's build, so no cells appear while the fill runs.
    auto* board = node->AddComponent<CheckerBoard>();
    engine::LogCapture log;
    const engine::RoutineHandle fill = StartFill(*board);
    // As long as a normal fill: 77 frames, then 0.4 s to outlast the 0.3 s settle. Missing cells
    // are reported and skipped, and the routine still ends.
    Frames(kCells);
    Seconds(0.4f);
    EXPECT_FALSE(fill.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cell (0, 0) does not exist yet"));
    EXPECT_TRUE(Bricks(*board).empty());
}

TEST_F(BoardFillTest, TheFillEndsWhenTheBoardGoesAway) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    const engine::RoutineHandle fill = StartFill(*board);
    Frames(10);
    // After ten frames most of the 77 cells are still to come. A routine that went on would work
    // on a board that has been taken away, so it must have stopped within two frames.
    _scene.Recovery();
    Frames(2);
    EXPECT_FALSE(fill.IsRunning());
}

}  // namespace
}  // namespace Tezmo::BoardTesting

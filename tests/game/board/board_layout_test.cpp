#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "BoardFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/sub/OccupyTag.h"

namespace Tezmo::BoardTesting {
namespace {

// The margins and gaps of "checkerboard/checkerboard".
constexpr float kMargin = 0.19f;
// Both gaps are negative, so neighbouring cells overlap and the step from one cell to the next is
// shorter than the cell itself.
constexpr float kRowSpace = -0.06f;
constexpr float kColSpace = -0.02f;

using BoardLayoutTest = BoardTest;

TEST_F(BoardLayoutTest, CellsAppearOnePerFrameInRowMajorOrder) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->GetLattice(0, 0), nullptr);
    EXPECT_EQ(board->GetLattice(0, 1), nullptr);
    Frame();
    EXPECT_NE(board->GetLattice(0, 1), nullptr);
    EXPECT_EQ(board->GetLattice(0, 2), nullptr);
    // Two cells exist by now, so kCells - 3 = 74 more frames make 76 and leave just the last one,
    // (10, 6), to come.
    Frames(kCells - 3);
    EXPECT_NE(board->GetLattice(10, 5), nullptr);
    EXPECT_EQ(board->GetLattice(10, 6), nullptr);
    Frame();
    ASSERT_NE(board->GetLattice(10, 6), nullptr);
    EXPECT_EQ(board->Container()->childCount(), static_cast<size_t>(kCells));
}

TEST_F(BoardLayoutTest, CellsTileTheBoardSpriteInsideItsMargins) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    // The first cell is there before any frame runs, so kCells frames are one more than the grid
    // needs.
    Frames(kCells);

    const auto* sprite = board->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // Extents are half sizes, hence the factor 2 in the sums below.
    const engine::Vector3 ext = sprite->bounds().extents();
    const engine::Vector3 origin = board->transform().position();
    // Solves margin + 7 cells + 6 gaps + margin = sprite width for the cell. As the gap is
    // negative, subtracting it widens the cells by 0.12 / 7 each. The height works the same way
    // with 11 cells and 10 gaps.
    const float width = (2 * ext.x - 2 * kMargin - kColSpace * 6) / 7;
    const float height = (2 * ext.y - 2 * kMargin - kRowSpace * 10) / 11;
    EXPECT_NEAR(board->LatticeWidth(), width, kEps);
    EXPECT_NEAR(board->LatticeHeight(), height, kEps);

    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
            Lattice* cell = board->GetLattice(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Row(), r);
            EXPECT_EQ(cell->Col(), c);
            const engine::Vector3 p = cell->transform().position();
            // Columns run right from the sprite's left edge, and the last half width moves from
            // the cell's edge to its centre.
            EXPECT_NEAR(p.x, origin.x - ext.x + kMargin + (width + kColSpace) * c + width / 2,
                        kEps);
            // Rows run down from the top edge, so row 0 has the highest y and every term after the
            // extent is subtracted.
            EXPECT_NEAR(p.y, origin.y + ext.y - kMargin - (height + kRowSpace) * r - height / 2,
                        kEps);
            // The cell's size is carried by its scale in x and y; z stays 1 so that depth is not
            // stretched.
            const engine::Vector3 s = cell->transform().localScale();
            EXPECT_NEAR(s.x, width, kEps);
            EXPECT_NEAR(s.y, height, kEps);
            EXPECT_FLOAT_EQ(s.z, 1.0f);
        }
    }
    // The outer cells reach the margins exactly.
    const engine::Vector3 first = board->GetLattice(0, 0)->transform().position();
    EXPECT_NEAR(first.x - width / 2, origin.x - ext.x + kMargin, kEps);
    EXPECT_NEAR(first.y + height / 2, origin.y + ext.y - kMargin, kEps);
}

TEST_F(BoardLayoutTest, EachRowLiesATenthInFrontOfTheRowAbove) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    Frames(kCells);
    // "board" at z 9 holds the board object; the cells' node lies 1 in front of it.
    EXPECT_FLOAT_EQ(board->transform().position().z, 9.0f);
    EXPECT_FLOAT_EQ(board->Container()->transform().position().z, 8.0f);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            // A smaller z is nearer the viewer: row 0 lies at 8.0 and row 10 at 7.0, so a lower
            // row covers the row above where the cells overlap.
            EXPECT_NEAR(board->GetLattice(r, c)->transform().position().z, 8.0f - 0.1f * r, kEps);
        }
    }
}

TEST_F(BoardLayoutTest, GetRowZGrowsByAThirdPerRow) {
    // The samples fit 0.3 * (row + 1): row 0 starts at 0.3, row 3 gives 1.2 and row 10 gives 3.3.
    // This value grows with the row, while the z of the cells themselves falls by 0.1 per row.
    for (const auto& [row, z] : {std::tuple{0, 0.3f}, std::tuple{3, 1.2f}, std::tuple{10, 3.3f}}) {
        EXPECT_NEAR(CheckerBoard::GetRowZ(row), z, kEps) << "row " << row;
    }
}

TEST_F(BoardLayoutTest, CellsCarryAColliderOnTheLatticeLayerAndClearFlags) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    Frames(kCells);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            // The cell is used without a null check, which relies on the full run of frames above.
            const Lattice* cell = board->GetLattice(r, c);
            const auto* collider = cell->GetComponent<engine::BoxCollider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_EQ(collider->layer(), "Lattice");
            const auto* tag = cell->GetComponent<OccupyTag>();
            ASSERT_NE(tag, nullptr);
            EXPECT_FALSE(tag->IsSelected());
            EXPECT_FALSE(tag->IsOccupy());
            // Building the grid lays no bricks, so each cell starts out empty.
            EXPECT_TRUE(cell->IsEmpty());
        }
    }
}

TEST_F(BoardLayoutTest, GetLatticeIsNullOffTheBoard) {
    CheckerBoard* board = BuildBoard();
    ASSERT_NE(board, nullptr);
    Frames(kCells);
    // The first four pairs each break one bound by a single step. Bounds must be checked per axis:
    // in a flat row-major index (0, 7) would land on cell (1, 0), and (3, -1) on (2, 6).
    for (const auto& [row, col] : {std::pair{11, 0}, std::pair{0, 7}, std::pair{-1, 3},
                                   std::pair{3, -1}, std::pair{100, 100}}) {
        EXPECT_EQ(board->GetLattice(row, col), nullptr) << row << "," << col;
    }
    // The last valid cell guards against a bound that is one too tight.
    const Lattice* corner = board->GetLattice(10, 6);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->Row(), 10);
    EXPECT_EQ(corner->Col(), 6);
}

TEST_F(BoardLayoutTest, ASevenUnitBoardWithoutMarginsGetsOverlappingCells) {
    // A board sprite of 7 x 11 units (a 1-unit brick stretched), all margins 0.
    engine::GameObject* parent = engine::GameObject::Create("board");
    engine::GameObject* node = engine::GameObject::Create("checkerboard", parent);
    // Scale and sprite are set before Init because the cell size is read straight after it,
    // without a frame in between.
    node->transform().SetLocalScale({7.0f, 11.0f, 1.0f});
    node->AddComponent<engine::SpriteRenderer>()->SetSprite("Texture/piece/Red");
    auto* board = node->AddComponent<CheckerBoard>();
    board->Init(1);
    // Six overlaps of 0.02 add 0.12 to the 7 units, so a cell is 7.12 / 7 = 1.0171 wide; ten
    // overlaps of 0.06 make the height 11.6 / 11 = 1.0545.
    EXPECT_NEAR(board->LatticeWidth(), (7.0f + 0.12f) / 7.0f, kEps);
    EXPECT_NEAR(board->LatticeWidth(), 1.0171f, 1e-4f);
    EXPECT_NEAR(board->LatticeHeight(), (11.0f + 0.6f) / 11.0f, kEps);
    // Neighbours overlap by the gap: centres lie a cell minus 0.02 apart.
    Frame();
    const float dx = board->GetLattice(0, 1)->transform().position().x -
                     board->GetLattice(0, 0)->transform().position().x;
    EXPECT_NEAR(dx, board->LatticeWidth() - 0.02f, kEps);
    // The board is centred on the origin, so its left edge is at -3.5 and the first centre at
    // about -2.991.
    EXPECT_NEAR(board->GetLattice(0, 0)->transform().position().x,
                -3.5f + board->LatticeWidth() / 2, kEps);
}

TEST_F(BoardLayoutTest, SceneBuildsBackgroundBehindTheBoardAndRecoversBoth) {
    CheckerBoard* board = BuildBoard(2);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(_scene.ContainerCount(), 2u);
    engine::GameObject* background = engine::GameObject::Find("background");
    engine::GameObject* boardNode = engine::GameObject::Find("board");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(boardNode, nullptr);
    // The background's z of 10 puts it behind the board node at 9.
    EXPECT_EQ(background->transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 10.0f}));
    EXPECT_EQ(boardNode->transform().localPosition(), (engine::Vector3{0.0f, 0.08f, 9.0f}));
    ASSERT_EQ(background->childCount(), 1u);
    const auto* art = background->child(0)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->sprite(), "Texture/background/battle_bg");
    EXPECT_EQ(board->gameObject().parent(), boardNode);
    // The cells' node is a sibling of the board object, under "board".
    EXPECT_EQ(board->Container()->parent(), boardNode);
    // The board was built for the scene's level.
    ASSERT_NE(board->CurrentLevelData(), nullptr);
    EXPECT_EQ(board->CurrentLevelData()->Wave, 2);

    _scene.Recovery();
    // The lookups come a frame after Recovery, so that nodes whose destruction waits for the end
    // of the frame are gone too.
    Frame();
    EXPECT_EQ(engine::GameObject::Find("background"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("board"), nullptr);
    EXPECT_EQ(_scene.GetCheckerBoard(), nullptr);
    EXPECT_EQ(_scene.ContainerCount(), 0u);
}

}  // namespace
}  // namespace Tezmo::BoardTesting

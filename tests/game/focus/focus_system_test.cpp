#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FocusFixture.h"
#include "engine/platform/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"

namespace Tezmo::FocusTesting {
namespace {

using FocusSystemTest = FocusTest;

// Hero at (10, 3); a red chain of one brick at (9, 4) whose only coloured neighbour is the
// green (8, 4); red bricks behind that green one; a red brick behind a monster at (9, 3) and
// one behind the empty cell (10, 5). Everything else is blue.
class RedChainAtNineFour : public FocusTest {
protected:
    void SetUp() override {
        FocusTest::SetUp();
        PaintAll(ColorType::Blue);
        hero = SpawnHero(10, 3);
        monster = SpawnMonster("monster_1001", 1001, 9, 3);
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(monster, nullptr);
        Paint(9, 4, ColorType::Red);
        Paint(8, 4, ColorType::Green);
        for (int c = 3; c <= 5; ++c)
            Paint(7, c, ColorType::Red);
        Paint(9, 2, ColorType::Red);
        Empty(10, 5);
        Paint(10, 6, ColorType::Red);

        Pick(9, 4);
        SendMainColor(At(9, 4));
        SendChainEnd(9, 4);
    }

    SuperMan* hero = nullptr;
    Monster* monster = nullptr;
};

TEST_F(RedChainAtNineFour, BricksBehindAnotherColourAreDimmedAndThoseThroughGapsOrMonstersNot) {
    EXPECT_EQ(Focus()->MainColor(), ColorType::Red);
    const Cells reachable{{9, 2}, {10, 6}};
    EXPECT_EQ(WithStatus(FocusStatus::Normal), reachable);
    EXPECT_EQ(WithStatus(FocusStatus::HighLight), (Cells{{9, 4}}));
    // The green brick, the red ones behind it and every blue brick.
    Cells dimmed = BrickCellsExcept({{9, 2}, {10, 6}, {9, 4}});
    EXPECT_TRUE(dimmed.contains({8, 4}));
    EXPECT_TRUE(dimmed.contains({7, 4}));
    EXPECT_EQ(WithStatus(FocusStatus::Invisibility), dimmed);
}

TEST_F(RedChainAtNineFour, TheSearchRunsThroughMonstersAndEmptyCellsDepthFirst) {
    // Neighbours in row-major order, each one's own search after all of them.
    const std::vector<Cell> expected{{9, 3}, {10, 5}, {9, 2}, {10, 6}};
    EXPECT_EQ(Addresses(Focus()->LinkPath()), expected);
}

TEST_F(RedChainAtNineFour, NeighboursSkipTheChainTheHeroAndOtherColours) {
    // Around (8, 3): the red bricks above it; not the blue and green ones, the chain cell,
    // nor the red brick and the monster already on the path.
    FocusSystem& focus = *Focus();
    EXPECT_EQ(Addresses(focus.get_near_vaild(At(8, 3))), (std::vector<Cell>{{7, 3}, {7, 4}}));
    // A search into a list of its own finds the same cells.
    FocusSystem::Path fresh;
    focus.find_link_path(At(10, 4), fresh);
    EXPECT_EQ(Addresses(fresh), (std::vector<Cell>{{9, 3}, {10, 5}, {9, 2}, {10, 6}}));
    EXPECT_EQ(focus.get_near_vaild(nullptr), std::vector<Lattice*>{});
}

TEST_F(RedChainAtNineFour, ReleaseRestoresEveryBrickTheHighlightedOneIncluded) {
    FocusWidget* chained = WidgetAt(9, 4);
    engine::Renderer* renderer = chained->gameObject().GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(),
              engine::MaterialLibrary::Instance().Load("Material/focus"));

    SendRelease();
    EXPECT_EQ(Focus()->MainColor(), ColorType::None);
    EXPECT_TRUE(WithStatus(FocusStatus::HighLight).empty());
    EXPECT_TRUE(WithStatus(FocusStatus::Invisibility).empty());
    EXPECT_EQ(WithStatus(FocusStatus::Normal), BrickCellsExcept({}));
    // The bricks carry no material of their own on the template, so normal is none.
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
}

TEST_F(RedChainAtNineFour, ALaterEndKeepsHighlightedBricksAsTheyAre) {
    // The chain goes on into the monster: it is now the end, the red brick stays highlighted.
    At(9, 3)->GetComponent<OccupyTag>()->SetSelected(true);
    SendChainEnd(9, 3);
    EXPECT_EQ(WithStatus(FocusStatus::HighLight), (Cells{{9, 4}}));
    EXPECT_EQ(WithStatus(FocusStatus::Normal), (Cells{{9, 2}}));
    // (10, 6) is reached only through (10, 5), which is no neighbour of the monster.
    EXPECT_TRUE(WithStatus(FocusStatus::Invisibility).contains({10, 6}));
}

TEST_F(FocusSystemTest, AChainOfOnlyAMonsterKeepsEveryConnectedBrickNormal) {
    SpawnHero(10, 3);
    SpawnMonster("monster_1001", 1001, 9, 3);
    for (int r = 0; r < board().Row(); ++r) {
        for (int c = 0; c < board().Col(); ++c) {
            if (FocusWidget* widget = WidgetAt(r, c)) widget->Invisibility();
        }
    }
    Pick(9, 3);
    SendChainEnd(9, 3);
    EXPECT_EQ(Focus()->MainColor(), ColorType::None);
    EXPECT_TRUE(WithStatus(FocusStatus::Invisibility).empty());
    EXPECT_EQ(WithStatus(FocusStatus::Normal), BrickCellsExcept({}));
    // Every cell but the hero's and the chain's.
    EXPECT_EQ(Focus()->LinkPath().size(), static_cast<size_t>(BoardTesting::kCells - 2));
}

TEST_F(FocusSystemTest, ChainCellsWallOffWhatLiesBehindThem) {
    // No main colour: only the chain (and the hero) stop the search. The corner (0, 0) is cut
    // off by the chain cells around it; the chain has moved on and ends at (3, 3).
    const Cells chain{{0, 1}, {1, 0}, {1, 1}, {2, 2}, {3, 3}};
    for (const Cell& cell : chain)
        Pick(cell.first, cell.second);
    SendChainEnd(3, 3);
    EXPECT_EQ(WithStatus(FocusStatus::Invisibility), (Cells{{0, 0}}));
    EXPECT_EQ(WithStatus(FocusStatus::HighLight), chain);
}

TEST_F(FocusSystemTest, TheMainColourComesFromTheBrickOfThePickedCellOnly) {
    Paint(5, 5, ColorType::Yellow);
    SendMainColor(At(5, 5));
    EXPECT_EQ(Focus()->MainColor(), ColorType::Yellow);
    // A cell without a coloured top leaves it as it was.
    Monster* monster = SpawnMonster("monster_1001", 1001, 4, 4);
    ASSERT_NE(monster, nullptr);
    SendMainColor(At(4, 4));
    EXPECT_EQ(Focus()->MainColor(), ColorType::Yellow);
    Empty(3, 3);
    SendMainColor(At(3, 3));
    EXPECT_EQ(Focus()->MainColor(), ColorType::Yellow);
    SendRelease();
    EXPECT_EQ(Focus()->MainColor(), ColorType::None);
}

TEST_F(FocusSystemTest, PayloadsOfTheWrongShapeAreLoggedAndChangeNothing) {
    Paint(2, 2, ColorType::Purple);
    SendMainColor(At(2, 2));
    WidgetAt(6, 6)->Invisibility();
    engine::LogCapture log;
    auto& bus = EventManager::Instance();
    bus.SendMessage(MessageType::LOCAL_FOCUS_MAINCOLOR);
    bus.SendMessage(MessageType::LOCAL_FOCUS_MAINCOLOR, {std::any(std::string("false"))});
    bus.SendMessage(MessageType::LOCAL_FOCUS_MAINCOLOR, {std::any(true)});
    bus.SendMessage(MessageType::LOCAL_FOCUS_MAINCOLOR, {std::any(true), std::any(7)});
    bus.SendMessage(MessageType::LOCAL_FOCUS_COORDINATE);
    bus.SendMessage(MessageType::LOCAL_FOCUS_COORDINATE, {std::any(Cell{3, 3})});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6u);
    EXPECT_EQ(Focus()->MainColor(), ColorType::Purple);
    EXPECT_EQ(WithStatus(FocusStatus::Invisibility), (Cells{{6, 6}}));
}

TEST_F(FocusSystemTest, AChainEndOffTheBoardIsReportedAndDimsNothing) {
    SendChainEnd(2, 2);
    ASSERT_FALSE(Focus()->LinkPath().empty());
    engine::LogCapture log;
    SendChainEnd(11, 3);
    SendChainEnd(-1, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "chain end (11, 3) is not on the board"));
    EXPECT_TRUE(Focus()->LinkPath().empty());
    EXPECT_TRUE(WithStatus(FocusStatus::Invisibility).empty());
}

TEST_F(FocusSystemTest, ItListensFromCreationUntilTheBoardGoesAway) {
    auto& bus = EventManager::Instance();
    EXPECT_EQ(bus.ListenerCount(MessageType::LOCAL_FOCUS_MAINCOLOR), 1u);
    EXPECT_EQ(bus.ListenerCount(MessageType::LOCAL_FOCUS_COORDINATE), 1u);
    EXPECT_EQ(Focus()->Board(), &board());
    engine::GameObject::DestroyImmediate(Focus());
    EXPECT_FALSE(bus.HasListener(MessageType::LOCAL_FOCUS_MAINCOLOR));
    EXPECT_FALSE(bus.HasListener(MessageType::LOCAL_FOCUS_COORDINATE));
}

}  // namespace
}  // namespace Tezmo::FocusTesting

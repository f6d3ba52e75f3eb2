/*
 * Checks the widget that reports whether the end of the player's chain lies in a monster's attack
 * range. Place sets up a monster with range offsets and a facing, and GetAtkLattices turns those
 * offsets into board cells. Each LOCAL_SUPERMAN_MOVE message then makes every listening widget
 * answer with its monster, its id and a yes or no. The tests collect these answers in a message
 * log and also cover death, a missing board, bad payloads and destruction.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FocusFixture.h"
#include "engine/platform/Log.h"
#include "game/role/Man.h"
#include "game/sub/AtkSIghWidget.h"

namespace Tezmo::FocusTesting {
namespace {

class AtkSIghWidgetTest : public FocusTest {
protected:
    // A monster placed by hand, its range widget set up as the referee does.
    Monster* Place(int row, int col, std::vector<Coordinate> range, Diretion facing,
                   int onlyId = 7) {
        Monster* monster = SpawnMonster("monster_1001", 1001, row, col);
        // Spawning can fail, and the null is passed on, so callers check the result before using
        // it.
        if (!monster) return nullptr;
        monster->MonsterAttr()->AttackRange = std::move(range);
        Face(*monster, facing);
        auto* widget = monster->GetComponent<AtkSIghWidget>();
        // Init starts the listening under this id, and SetMap supplies the board. Without a board
        // the range is empty and each answer would be no.
        widget->Init(onlyId);
        widget->SetMap(&board());
        return monster;
    }

    // The facing's integer value is the index into the yaw table, so the table must keep the order
    // of the Diretion enumerators. The turn is applied to the monster's Root node, not to the
    // monster object itself.
    static void Face(Monster& monster, Diretion facing) {
        const float yaw[] = {0.0f, 180.0f, 270.0f, 90.0f};  // Upper, Lower, Left, Right
        monster.Root()->transform().SetLocalEulerAngles(
            {0.0f, yaw[static_cast<int>(facing)], 0.0f});
    }

    // Hides the fixture's function of the same name, which sends LOCAL_FOCUS_COORDINATE; this
    // widget listens for LOCAL_SUPERMAN_MOVE instead.
    static void SendChainEnd(int row, int col) {
        EventManager::Instance().SendMessage(MessageType::LOCAL_SUPERMAN_MOVE,
                                             {std::any(Coordinate(row, col))});
    }

    struct Sigh {
        engine::GameObject* monster;
        int onlyId;
        bool inside;
    };
    // The payload is read by position, and any_cast throws unless the stored type matches exactly,
    // so a changed payload fails here first.
    static std::vector<Sigh> Sighs(const ActorTesting::MessageLog& log) {
        std::vector<Sigh> sighs;
        for (const MessageData& data : log.Of(MessageType::LOCAL_SIGH_DISPLAY)) {
            EXPECT_EQ(data.size(), 3u);
            sighs.push_back({std::any_cast<engine::GameObject*>(data.at(0)),
                             std::any_cast<int>(data.at(1)), std::any_cast<bool>(data.at(2))});
        }
        return sighs;
    }
};

TEST_F(AtkSIghWidgetTest, RangeOffsetsSwapAxesWithTheFacingButKeepTheirSigns) {
    struct Case {
        Diretion facing;
        int row, col;
        std::vector<Coordinate> range;
        std::vector<Cell> cells;
    };
    // From (5, 3), the offset {1, 2} gives (5+1, 3+2) = (6, 5) when facing Left, but (5+2, 3+1) =
    // (7, 4) when facing Upper. Opposite facings give the same cells, because no sign is turned
    // round.
    const Case cases[] = {
        // Facing Left: (row + X, col + Y), the cells left and right in its own row.
        {Diretion::Left, 5, 3, {{0, 1}, {0, -1}}, {{5, 4}, {5, 2}}},
        {Diretion::Right, 5, 3, {{0, 1}, {0, -1}}, {{5, 4}, {5, 2}}},
        // Facing Upper: (row + Y, col + X), the cells below and above it.
        {Diretion::Upper, 5, 3, {{0, 1}, {0, -1}}, {{6, 3}, {4, 3}}},
        {Diretion::Lower, 5, 3, {{0, 1}, {0, -1}}, {{6, 3}, {4, 3}}},
        {Diretion::Left, 5, 3, {{1, 2}, {-2, 1}}, {{6, 5}, {3, 4}}},
        {Diretion::Upper, 5, 3, {{1, 2}, {-2, 1}}, {{7, 4}, {6, 1}}},
        // Cells off the board are left out, in order.
        {Diretion::Right, 0, 0, {{-1, 0}, {0, 1}, {0, -1}, {1, 1}}, {{0, 1}, {1, 1}}},
        {Diretion::Lower, 10, 6, {{0, 1}, {-1, 0}, {1, 0}, {0, -1}}, {{10, 5}, {9, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << NameOf(c.facing) << " at " << c.row << "," << c.col);
        Monster* monster = Place(c.row, c.col, c.range, c.facing);
        ASSERT_NE(monster, nullptr);
        // Reading the facing back first separates a wrong yaw from a wrong range.
        ASSERT_EQ(monster->GetToward(), c.facing);
        // Vectors are compared, so order counts too. At (10, 6) facing Lower, {0, 1} leads to row
        // 11 and {1, 0} to column 7; both are off the board, so only (10, 5) and (9, 6) remain.
        EXPECT_EQ(Addresses(monster->GetComponent<AtkSIghWidget>()->GetAtkLattices()), c.cells);
        // All cases share one board, and several use the same cell. The monster is therefore
        // detached from its cell before it is destroyed, and the board is refilled for the next
        // case.
        monster->GetComponent<AtkSIghWidget>()->Release();
        monster->GetComponent<Locator>()->BrokenConnect();
        engine::GameObject::DestroyImmediate(&monster->gameObject());
        board().RestockPieces();
    }
}

TEST_F(AtkSIghWidgetTest, EveryChainEndReportsWhetherItLiesInTheRange) {
    Monster* left = Place(5, 3, {{0, 1}, {0, -1}}, Diretion::Left, 7);
    Monster* upper = Place(2, 3, {{0, 1}, {0, -1}}, Diretion::Upper, 8);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(upper, nullptr);
    ActorTesting::MessageLog log({MessageType::LOCAL_SIGH_DISPLAY});
    SendChainEnd(5, 4);
    SendChainEnd(3, 3);
    SendChainEnd(6, 3);
    const std::vector<Sigh> sighs = Sighs(log);
    // Three chain ends times two widgets make six answers, because a widget also reports when the
    // cell is outside its range. This check also keeps the index into `expected` within bounds.
    ASSERT_EQ(sighs.size(), 6u);
    struct Expect {
        Monster* monster;
        int onlyId;
        bool inside;
    };
    // The order relies on the widgets answering in the order in which they were placed, `left`
    // before `upper`.
    const Expect expected[] = {
        {left, 7, true},  {upper, 8, false},  // (5, 4): right of the left-facing one
        {left, 7, false}, {upper, 8, true},   // (3, 3): below the upper-facing one
        {left, 7, false}, {upper, 8, false},  // (6, 3): in nobody's range
    };
    for (size_t i = 0; i < sighs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sighs[i].monster, &expected[i].monster->gameObject());
        EXPECT_EQ(sighs[i].onlyId, expected[i].onlyId);
        EXPECT_EQ(sighs[i].inside, expected[i].inside);
    }
}

TEST_F(AtkSIghWidgetTest, DeathWithdrawsTheWarningAndEndsTheReports) {
    Monster* monster = Place(5, 3, {{0, 1}, {0, -1}}, Diretion::Left, 4);
    ASSERT_NE(monster, nullptr);
    auto* widget = monster->GetComponent<AtkSIghWidget>();
    ActorTesting::MessageLog log({MessageType::LOCAL_SIGH_DISPLAY});
    monster->Hit(DamageInfo(nullptr, 50, false));
    std::vector<Sigh> sighs = Sighs(log);
    // No chain end has been sent yet, so this one answer comes from the death itself and takes
    // back any warning still showing.
    ASSERT_EQ(sighs.size(), 1u);
    EXPECT_EQ(sighs[0].monster, &monster->gameObject());
    EXPECT_EQ(sighs[0].onlyId, 4);
    EXPECT_FALSE(sighs[0].inside);
    EXPECT_EQ(widget->GetCheckerBoard(), nullptr);
    EXPECT_FALSE(EventManager::Instance().HasListener(MessageType::LOCAL_SUPERMAN_MOVE));
    SendChainEnd(5, 4);
    // The cell (5, 4) was in the range, yet the count stays at 1 because the dead monster's widget
    // no longer listens.
    EXPECT_EQ(Sighs(log).size(), 1u);
}

TEST_F(AtkSIghWidgetTest, AMonsterOffTheBoardOrWithoutABoardHasNoRange) {
    Monster* monster = Place(5, 3, {{0, 1}, {0, -1}}, Diretion::Left);
    ASSERT_NE(monster, nullptr);
    auto* widget = monster->GetComponent<AtkSIghWidget>();
    ASSERT_EQ(widget->GetAtkLattices().size(), 2u);
    widget->SetMap(nullptr);
    EXPECT_TRUE(widget->GetAtkLattices().empty());
    widget->SetMap(&board());
    // With the board back in place, the range is empty only because the monster no longer has a
    // cell to count from.
    monster->GetComponent<Locator>()->BrokenConnect();
    EXPECT_TRUE(widget->GetAtkLattices().empty());
    ActorTesting::MessageLog log({MessageType::LOCAL_SIGH_DISPLAY});
    SendChainEnd(5, 4);
    // The widget still listens and answers no, rather than staying silent.
    ASSERT_EQ(Sighs(log).size(), 1u);
    EXPECT_FALSE(Sighs(log)[0].inside);
}

TEST_F(AtkSIghWidgetTest, ItListensFromInitOnceAndABadPayloadIsLogged) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3);
    ASSERT_NE(monster, nullptr);
    auto& bus = EventManager::Instance();
    EXPECT_FALSE(bus.HasListener(MessageType::LOCAL_SUPERMAN_MOVE));
    auto* widget = monster->GetComponent<AtkSIghWidget>();
    widget->Init(3);
    // The second Init must not add a second listener, or each chain end would be reported twice.
    widget->Init(3);
    EXPECT_EQ(bus.ListenerCount(MessageType::LOCAL_SUPERMAN_MOVE), 1u);
    EXPECT_EQ(widget->OnlyId(), 3);
    ActorTesting::MessageLog log({MessageType::LOCAL_SIGH_DISPLAY});
    engine::LogCapture capture;
    // The first payload holds a string where a Coordinate is expected, and the second message has
    // none at all. Each logs one error and produces no answer.
    bus.SendMessage(MessageType::LOCAL_SUPERMAN_MOVE, {std::any(std::string("5,4"))});
    bus.SendMessage(MessageType::LOCAL_SUPERMAN_MOVE);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(log.Count(MessageType::LOCAL_SIGH_DISPLAY), 0u);
    engine::GameObject::DestroyImmediate(&monster->gameObject());
    EXPECT_FALSE(bus.HasListener(MessageType::LOCAL_SUPERMAN_MOVE));
    // Destroying the monster sends one last answer, as its death does, so a warning can't outlive
    // it.
    EXPECT_EQ(log.Count(MessageType::LOCAL_SIGH_DISPLAY), 1u);
}

}  // namespace
}  // namespace Tezmo::FocusTesting

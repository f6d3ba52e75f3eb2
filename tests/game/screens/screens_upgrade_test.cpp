#include <any>
#include <cmath>
#include <string>

#include "ScreenKit.h"
#include "common/MessageType.h"
#include "config/UpgradeDataManager.h"
#include "engine/platform/Log.h"
#include "third/EventManager.h"
#include "ui/mediator/UpgradeMediator.h"
#include "ui/view/UpgradeUI.h"
#include "ui/widget/UpgradeMenu.h"
#include "ui/widget/UpgradeWidget.h"

namespace Tezmo::screens_test {
namespace {

using Framework::Scripts::Table::Data::UpgradeDataManager;

// The record is used without a check, so id must be in the table.
int Price(int id) {
    return UpgradeDataManager::Instance().GetItem(id)->NeedGold;
}
int UpgradeCount() {
    return UpgradeDataManager::Instance().GetAllCount();
}

// Shares one way into the screen and short readers for its rows, its single menu and its mediator.
class UpgradeScreen : public ScreenTest {
protected:
    // Opens the upgrade screen from the home screen and waits for the first selection.
    void Open(int coin, int upgradeId) {
        // The player's values are set after the boot and before the tap, because the first
        // selection depends on them.
        Boot();
        Player().UpgradeId(upgradeId);
        Player().Coin(coin);
        Tap(UIType::MainUI, "upgrade");
        ASSERT_TRUE(IsShown(UIType::UpgradeUI));
        // The first row is selected some time after the screen opens, so tests that read the
        // selection have to wait for it.
        ASSERT_TRUE(RunUntil([this] { return Screen()->_lastWidget != nullptr; }, 1.0f));
        Frames(60);  // the scroll and the pop-in settle
    }
    static UpgradeUI* Screen() { return View<UpgradeUI>(UIType::UpgradeUI); }
    static UpgradeMenu& Menu() { return *Screen()->_menu.Get(); }
    static UpgradeWidget* Row(int id) {
        // Rows are found by node name, which is the upgrade id as text; an id without a row gives
        // null.
        engine::GameObject* node =
            Screen()->_scrollView->content()->gameObject().FindChild(std::to_string(id));
        return node ? node->GetComponent<UpgradeWidget>() : nullptr;
    }
    static int SelectedId() {
        UpgradeWidget* selected = Screen()->_lastWidget.Get();
        // 0 can stand for no selection because upgrade ids start at 1.
        return selected ? selected->GetUpgradeId() : 0;
    }
    static bool MenuShows(std::string_view part) {
        engine::GameObject* node =
            Menu().gameObject().FindPath(std::string("bubble/") + std::string(part));
        // Asks for the whole hierarchy, so a part counts as hidden too when the menu around it is
        // off.
        return node && node->activeInHierarchy();
    }
    // The mediator is looked up anew on each call, since releasing the screens removes it; the
    // result is then null.
    static std::shared_ptr<UpgradeMediator> Mediator() {
        return GameFacade::Instance().TzMvcFacade().RetrieveMediatorAs<UpgradeMediator>(
            "UpgradeUI");
    }
    void TapMenu(std::string_view part) {
        Tap(Menu().gameObject().FindPath(std::string("bubble/") + std::string(part)));
    }
    void TapRow(int id) { Tap(&Row(id)->_selectedButton->gameObject()); }
};

TEST_F(UpgradeScreen, NothingBoughtSelectsTheFirstRowAndLocksTheRest) {
    Open(0, 0);
    ASSERT_EQ(static_cast<int>(Screen()->_widgets.size()), UpgradeCount());
    EXPECT_EQ(SelectedId(), 1);
    EXPECT_FALSE(Row(1)->_lineNode->activeSelf());
    EXPECT_FALSE(Row(1)->_lockNode->activeSelf());
    // With nothing owned only id 1 is for sale, so locks start at 2 and no connecting line is lit.
    for (int id = 2; id <= UpgradeCount(); ++id) {
        EXPECT_TRUE(Row(id)->_lockNode->activeSelf()) << id;
        EXPECT_FALSE(Row(id)->_lineActiveNode->activeSelf()) << id;
    }
    // Short of gold: the marker, not the buy button.
    EXPECT_TRUE(MenuShows("limit"));
    EXPECT_FALSE(MenuShows("buy"));
    EXPECT_FALSE(MenuShows("done"));
    EXPECT_EQ(Label(UIType::UpgradeUI, "top/coin/label"), "0");
}

TEST_F(UpgradeScreen, TheChainIsClimbedUpwardsWithTheSelectedRowInView) {
    // Five are owned, so row 6 is selected. Screen y grows downwards, so row 5 having the larger y
    // means the chain climbs.
    Open(0, 5);
    const engine::RectF viewport = Screen()->_scrollView->viewport()->ScreenRect();
    const engine::RectF selected = engine::RectTransform::Of(Row(6)->gameObject()).ScreenRect();
    EXPECT_GT(selected.y, viewport.y);
    EXPECT_LT(selected.Bottom(), viewport.Bottom());
    const engine::RectF below = engine::RectTransform::Of(Row(5)->gameObject()).ScreenRect();
    EXPECT_GT(below.y, selected.y);
}

TEST_F(UpgradeScreen, UpgradesAreBoughtInOrderAndTheNextIsSelected) {
    // Enough for two purchases: the first leaves Price(2) + 5 and the second leaves 5, which is
    // below the third price.
    const int coin = Price(1) + Price(2) + 5;
    Open(coin, 0);
    ASSERT_TRUE(MenuShows("buy"));
    TapMenu("buy");
    EXPECT_EQ(Player().UpgradeId(), 1);
    EXPECT_EQ(Player().Coin(), coin - Price(1));
    EXPECT_EQ(SelectedId(), 2);
    EXPECT_FALSE(Row(2)->_lockNode->activeSelf());
    EXPECT_TRUE(Row(2)->_lineActiveNode->activeSelf());
    EXPECT_EQ(Label(UIType::UpgradeUI, "top/coin/label"), std::to_string(coin - Price(1)));
    Frames(90);

    ASSERT_TRUE(MenuShows("buy"));
    TapMenu("buy");
    EXPECT_EQ(Player().UpgradeId(), 2);
    EXPECT_EQ(Player().Coin(), 5);
    EXPECT_EQ(SelectedId(), 3);
    // Now short of gold for the third.
    EXPECT_TRUE(MenuShows("limit"));
    EXPECT_FALSE(MenuShows("buy"));
    Frames(90);
    // The purchase effect has to switch itself off once it has played.
    EXPECT_FALSE(Menu()._upGraphic->gameObject().activeSelf());
}

TEST_F(UpgradeScreen, GoldExactlyThePriceBuysAndLeavesNothing) {
    // The boundary case: gold equal to the price must count as enough.
    Open(Price(1), 0);
    ASSERT_TRUE(MenuShows("buy"));
    TapMenu("buy");
    EXPECT_EQ(Player().UpgradeId(), 1);
    EXPECT_EQ(Player().Coin(), 0);
}

TEST_F(UpgradeScreen, OnlyTheNextUpgradeWithEnoughStoredGoldIsAccepted) {
    Open(100000, 3);
    auto mediator = Mediator();
    ASSERT_NE(mediator, nullptr);
    struct Case {
        int id;
        bool bought;
    };
    // Starting from 3, the owned, skipped, zero and unknown ids are refused. Then 4 is accepted
    // once and refused when repeated, and 5 is accepted because 4 is now owned, so the order of
    // the cases matters.
    for (const Case c : {Case{3, false}, Case{5, false}, Case{1, false}, Case{0, false},
                         Case{999, false}, Case{4, true}, Case{4, false}, Case{5, true}}) {
        const int before = Player().UpgradeId();
        EXPECT_EQ(mediator->Upgrade(c.id), c.bought) << c.id;
        EXPECT_EQ(Player().UpgradeId(), c.bought ? c.id : before) << c.id;
    }
    // One coin short of the price: the refusal must take no gold and leave the upgrade id at 5.
    Player().Coin(Price(6) - 1);
    EXPECT_FALSE(mediator->Upgrade(6));
    EXPECT_EQ(Player().Coin(), Price(6) - 1);
    EXPECT_EQ(Player().UpgradeId(), 5);
}

TEST_F(UpgradeScreen, TappingTheSelectedRowClosesThePanelAndAnotherMovesIt) {
    Open(0, 6);
    ASSERT_EQ(SelectedId(), 7);
    // The menu is closed by tapping the row it belongs to, which leaves no row selected.
    TapRow(7);
    EXPECT_EQ(SelectedId(), 0);
    EXPECT_FALSE(Menu().gameObject().activeSelf());
    EXPECT_FALSE(Row(7)->_selectedTag->activeSelf());

    TapRow(6);
    EXPECT_EQ(SelectedId(), 6);
    // There is one menu for all rows; it is moved under the selected row, so its parent tells
    // where it is.
    EXPECT_EQ(Menu().gameObject().parent(), &Row(6)->gameObject());
    EXPECT_TRUE(MenuShows("done"));  // owned
    EXPECT_FALSE(MenuShows("buy"));
    EXPECT_FALSE(MenuShows("limit"));

    TapRow(5);
    EXPECT_EQ(SelectedId(), 5);
    EXPECT_EQ(Menu().gameObject().parent(), &Row(5)->gameObject());
    EXPECT_FALSE(Row(6)->_selectedTag->activeSelf());
    EXPECT_TRUE(Row(5)->_selectedTag->activeSelf());
}

TEST_F(UpgradeScreen, ALockedRowIgnoresTaps) {
    Open(0, 0);
    // Calls the handler directly, so the row itself has to refuse and not just its button.
    Row(2)->on_click_target();
    EXPECT_EQ(SelectedId(), 1);
    EXPECT_FALSE(Row(2)->_selectedTag->activeSelf());
}

TEST_F(UpgradeScreen, AllBoughtSelectsTheLastRowAsOwned) {
    const int count = UpgradeCount();
    // No next upgrade exists here, so the selection falls back to the last row, shown as owned.
    Open(50, count);
    EXPECT_EQ(SelectedId(), count);
    EXPECT_TRUE(MenuShows("done"));
    EXPECT_FALSE(MenuShows("buy"));
    EXPECT_FALSE(MenuShows("limit"));
}

// The last purchase: the burst plays once and goes, and the last row's panel keeps its owned
// marker, as a panel of an owned upgrade always shows it.
TEST_F(UpgradeScreen, TheLastPurchaseLeavesTheOwnedMarkerAfterItsBurst) {
    const int count = UpgradeCount();
    Open(Price(count), count - 1);
    ASSERT_EQ(SelectedId(), count);
    ASSERT_TRUE(MenuShows("buy"));
    TapMenu("buy");
    EXPECT_EQ(Player().UpgradeId(), count);
    EXPECT_TRUE(Menu()._upGraphic->gameObject().activeSelf());
    Frames(180);
    EXPECT_FALSE(Menu()._upGraphic->gameObject().activeSelf());
    EXPECT_EQ(SelectedId(), count);
    EXPECT_TRUE(MenuShows("done"));
    EXPECT_FALSE(MenuShows("buy"));
    EXPECT_FALSE(MenuShows("limit"));
}

// Gold that arrives while the panel is open (the gold reward) is on its buttons at once.
TEST_F(UpgradeScreen, TheOpenPanelFollowsTheBalance) {
    const int price = Price(1);
    ASSERT_GT(price, 1);
    Open(price - 1, 0);
    ASSERT_EQ(SelectedId(), 1);
    ASSERT_TRUE(MenuShows("limit"));
    Player().Coin(price);
    EXPECT_TRUE(MenuShows("buy"));
    EXPECT_FALSE(MenuShows("limit"));
    Player().Coin(price - 1);
    EXPECT_TRUE(MenuShows("limit"));
    EXPECT_FALSE(MenuShows("buy"));
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED,
                                         {std::any(std::string("AddGold"))});
    ASSERT_GE(Player().Coin(), price);
    EXPECT_TRUE(MenuShows("buy"));
    TapMenu("buy");
    EXPECT_EQ(Player().UpgradeId(), 1);
}

TEST_F(UpgradeScreen, AVerifiedGoldRewardPaysOnceOnBothLabels) {
    Open(10, 0);
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED,
                                         {std::any(std::string("AddGold"))});
    EXPECT_EQ(Player().Coin(), 10 + UpgradeMediator::AdGold);
    // The starting 10 plus a reward of 150. The home label must follow although its screen was
    // replaced.
    EXPECT_EQ(Label(UIType::UpgradeUI, "top/coin/label"), "160");
    EXPECT_EQ(Label(UIType::MainUI, "top/coin/label"), "160");
    // Rewards of other screens, and payloads of the wrong shape, pay nothing here.
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED,
                                         {std::any(std::string("DoubleGold"))});
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED, {std::any(7)});
    // Sent with no payload at all, which the listener must survive.
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED);
    EXPECT_EQ(Player().Coin(), 160);
}

TEST_F(UpgradeScreen, TheRewardListenerIsNotDoubledWhenTheScreenIsMadeAgain) {
    Open(0, 0);
    // Leave the home scene and come back: the views and their mediators are made anew.
    UI().OnRelease();
    // Null here shows that the old mediator is gone, so the next opening has to register a new
    // one.
    EXPECT_EQ(Mediator(), nullptr);
    UI().OpenUI(UIType::UpgradeUI);
    ASSERT_NE(Mediator(), nullptr);
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED,
                                         {std::any(std::string("AddGold"))});
    // Gold started at 0, so a listener left from the first screen would pay a second time and
    // double this sum.
    EXPECT_EQ(Player().Coin(), UpgradeMediator::AdGold);
}

TEST(UpgradeScroll, AnAxisWithoutRangeKeepsItsPlace) {
    struct Case {
        float current, offset, range, expected;
    };
    // The new place is current - offset / range, held between 0 and 1: 0.5 - 100 / 1000 gives 0.4,
    // and 0.1 - 500 / 1000 is raised to 0. A range of zero or below leaves the place alone, which
    // avoids the division.
    for (const Case c : {Case{0.5f, 100.0f, 0.0f, 0.5f}, Case{0.3f, -50.0f, -200.0f, 0.3f},
                         Case{0.5f, 100.0f, 1000.0f, 0.4f}, Case{0.5f, -250.0f, 1000.0f, 0.75f},
                         Case{0.1f, 500.0f, 1000.0f, 0.0f}, Case{0.9f, -500.0f, 1000.0f, 1.0f}}) {
        const float result = UpgradeUI::NormalizedScroll(c.current, c.offset, c.range);
        EXPECT_TRUE(std::isfinite(result));
        EXPECT_FLOAT_EQ(result, c.expected) << c.offset << " / " << c.range;
    }
    // NaN compares false with everything, so a plain test for range <= 0 would let it through.
    EXPECT_FLOAT_EQ(UpgradeUI::NormalizedScroll(0.2f, 10.0f, std::nanf("")), 0.2f);
}

TEST_F(UpgradeScreen, AMissingUpgradeRecordIsLoggedAndSkipped) {
    Open(0, 0);
    engine::LogCapture log;
    // The refused id must leave the row as it was, so it still answers 1 below.
    EXPECT_FALSE(Row(1)->SetContent(999));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no upgrade 999"));
    EXPECT_EQ(Row(1)->GetUpgradeId(), 1);
}

}  // namespace
}  // namespace Tezmo::screens_test

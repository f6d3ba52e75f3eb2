/*
 * Checks the dialog that ends a run: on opening it shows the wave and gold, adds the gold to the
 * stored coins and raises the best wave if it was beaten. A rewarded video can then pay the same
 * gold once more. Stored values have to be set before opening, because the banking happens there.
 * The reward counts only between a press on the double button and the hiding of the dialog.
 */
#include <any>
#include <string>

#include "DialogKit.h"
#include "game/system/RefereeSystem.h"
#include "third/LanguageManager.h"
#include "ui/view/BattleResultUI.h"

namespace Tezmo::dialogs_test {
namespace {

// The result dialog as the referee opens it when a run ends: the run's gold and wave are the
// referee's statics.
class ResultDialog : public DialogTest {
protected:
    // Static members keep their values from one test to the next, so the run's figures are zeroed
    // here.
    void TearDown() override {
        RefereeSystem::Gold = 0;
        RefereeSystem::Wave = 0;
        DialogTest::TearDown();
    }
    // OpenUI gets no arguments here, so the statics must hold the run's figures before the call.
    void Open(int wave, int gold) {
        RefereeSystem::Wave = wave;
        RefereeSystem::Gold = gold;
        UI().OpenUI(UIType::BattleResultUI);
        Frames(20);
    }
    // Call this after Boot and before Open; afterwards it would overwrite what the dialog has just
    // banked.
    static void Stored(int coins, int bestWave) {
        Player().Coin(coins);
        Player().HistoryWave(bestWave);
    }
    static BattleResultUI* Dialog() { return View<BattleResultUI>(UIType::BattleResultUI); }
};

TEST_F(ResultDialog, ShowsTheRunAndBanksItsGoldAtOnce) {
    Boot();
    Stored(1000, 9);
    Open(12, 120);
    ASSERT_TRUE(IsShown(UIType::BattleResultUI));
    EXPECT_EQ(Label(UIType::BattleResultUI, "panel/gold/label"), "x120");
    EXPECT_EQ(Label(UIType::BattleResultUI, "panel/wave/label"),
              LanguageManager::Instance().GetFormatText(BattleResultUI::WaveTextId, {"12"}));
    // The 1000 stored coins plus the run's 120 make 1120 without any press, and wave 12 replaces
    // the stored 9.
    EXPECT_EQ(Player().Coin(), 1120);
    EXPECT_EQ(Player().HistoryWave(), 12);
    EXPECT_TRUE(Visible(UIType::BattleResultUI, "panel/double"));
    // The header pops in, then breathes.
    auto* header =
        Node(UIType::BattleResultUI, "header")->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(header, nullptr);
    RunFor(1.0f);
    EXPECT_EQ(header->GetCurrentAnimation(0), BattleResultUI::LoopAnimation);
}

TEST_F(ResultDialog, ItHidesEveryOtherView) {
    Boot();
    // This makes the test meaningful: with no other view up beforehand, a single shown view at the
    // end would prove nothing.
    ASSERT_TRUE(IsShown(UIType::MainUI));
    Open(3, 10);
    ASSERT_EQ(UI().GetShowUIs().size(), 1u);
    EXPECT_EQ(UI().GetShowUIs().front()->GetUIType(), UIType::BattleResultUI);
}

// The expected best is the larger of the two waves: stored 9 and reached 7 keep 9, while stored 9
// and reached 12 give 12.
struct BestCase {
    int stored;
    int reached;
    int best;
};

class ResultBestWave : public ResultDialog, public ::testing::WithParamInterface<BestCase> {};

TEST_P(ResultBestWave, TheBestWaveOnlyRises) {
    const BestCase c = GetParam();
    Boot();
    Stored(0, c.stored);
    Open(c.reached, 5);
    EXPECT_EQ(Player().HistoryWave(), c.best);
}

INSTANTIATE_TEST_SUITE_P(Waves, ResultBestWave,
                         ::testing::Values(BestCase{9, 7, 9}, BestCase{9, 12, 12},
                                           BestCase{9, 9, 9}, BestCase{0, 1, 1}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. Several cases share the stored wave 9, so the reached
                             // wave goes in too, as in stored_9_reached_7.
                             return "stored_" + std::to_string(info.param.stored) + "_reached_" +
                                    std::to_string(info.param.reached);
                         });

TEST_F(ResultDialog, ARunWithoutGoldShowsX0AndNoDoubleOffer) {
    Boot();
    Stored(300, 4);
    Open(2, 0);
    EXPECT_EQ(Label(UIType::BattleResultUI, "panel/gold/label"), "x0");
    EXPECT_EQ(Player().Coin(), 300);
    EXPECT_FALSE(Visible(UIType::BattleResultUI, "panel/double"));
}

TEST_F(ResultDialog, DoublingPaysTheGoldOnceMore) {
    Boot();
    Stored(1000, 9);
    Open(12, 120);
    Tap(UIType::BattleResultUI, "panel/double");
    EXPECT_TRUE(IsShown(UIType::WaitUI));
    // The press alone pays nothing. The balance stays at 1120 until the video's reward adds
    // another 120 for 1240, and the label then shows both payments as x240.
    EXPECT_EQ(Player().Coin(), 1120);
    VideoEnds(true, "DoubleGold");
    EXPECT_EQ(Player().Coin(), 1240);
    EXPECT_EQ(Label(UIType::BattleResultUI, "panel/gold/label"), "x240");
    EXPECT_FALSE(Visible(UIType::BattleResultUI, "panel/double"));
    // A second video in flight (two presses) pays nothing more.
    RewardIssued("DoubleGold");
    EXPECT_EQ(Player().Coin(), 1240);
}

TEST_F(ResultDialog, AFailedVideoThenAPaidOneBanksTheSecondGoldOnce) {
    Boot();
    Stored(0, 1);
    Open(5, 120);
    Tap(UIType::BattleResultUI, "panel/double");
    VideoEnds(false, "DoubleGold");
    // Only the 120 banked on opening is there. The failed video adds nothing and leaves the offer
    // standing for another try.
    EXPECT_EQ(Player().Coin(), 120);
    EXPECT_TRUE(Visible(UIType::BattleResultUI, "panel/double"));
    UntilWaitViewGone();
    Tap(UIType::BattleResultUI, "panel/double");
    VideoEnds(true, "DoubleGold");
    EXPECT_EQ(Player().Coin(), 240);
    RewardIssued("DoubleGold");
    EXPECT_EQ(Player().Coin(), 240);
}

TEST_F(ResultDialog, OtherRewardsDoNotDouble) {
    Boot();
    Stored(0, 1);
    Open(5, 120);
    // The press comes first because the dialog takes rewards only after it; without it these names
    // would be ignored for the wrong reason.
    Tap(UIType::BattleResultUI, "panel/double");
    for (const char* other : {"AddGold", "ReliveHero", "SkipLevel"})
        RewardIssued(other);
    EXPECT_EQ(Player().Coin(), 120);
    EXPECT_EQ(Label(UIType::BattleResultUI, "panel/gold/label"), "x120");
}

TEST_F(ResultDialog, NoRewardCountsBeforeThePressOrAfterTheHide) {
    Boot();
    Stored(0, 1);
    Open(5, 120);
    RewardIssued("DoubleGold");  // not asked for yet
    EXPECT_EQ(Player().Coin(), 120);
    Tap(UIType::BattleResultUI, "panel/double");
    EXPECT_TRUE(Dialog()->IsListening());
    UI().HideUI(UIType::BattleResultUI);
    // The hidden view object still exists, so it can be asked directly whether it stopped
    // listening.
    EXPECT_FALSE(Dialog()->IsListening());
    RewardIssued("DoubleGold");
    EXPECT_EQ(Player().Coin(), 120);
}

TEST_F(ResultDialog, OkLeadsHomeWithTheCoinsBanked) {
    // The run ends in the "game" scene, so reaching "main" below proves that the button changed
    // the scene.
    Boot("game");
    Stored(50, 1);
    Open(4, 70);
    Tap(UIType::BattleResultUI, "panel/ok");
    ASSERT_TRUE(Kit().RunUntilScene("main", 5.0f));
    ASSERT_TRUE(RunUntil([] { return IsShown(UIType::MainUI); }, 2.0f));
    Frames(10);
    // The 50 stored coins and the run's 70 survive the scene change, and the main view shows the
    // same 120.
    EXPECT_EQ(Player().Coin(), 120);
    EXPECT_EQ(Label(UIType::MainUI, "top/coin/label"), "120");
}

}  // namespace
}  // namespace Tezmo::dialogs_test

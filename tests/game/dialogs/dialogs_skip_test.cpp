#include <any>
#include <string>

#include "DialogKit.h"
#include "engine/time/Time.h"
#include "third/LanguageManager.h"
#include "ui/mediator/SkipMediator.h"
#include "ui/view/SkipUI.h"

namespace Tezmo::dialogs_test {
namespace {

// The skip offer as the referee opens it at the start of a run: [show buttons, pause].
class SkipDialog : public DialogTest {
protected:
    // Fifteen frames pass after opening, so the labels and the time scale are read from a dialog
    // that is already up.
    void Open(int bestWave) {
        Player().HistoryWave(bestWave);
        UI().OpenUI(UIType::SkipUI, {std::any(true), std::any(true)});
        Frames(15);
    }
    static SkipUI* Dialog() { return View<SkipUI>(UIType::SkipUI); }
};

// The target is 80 percent of the best wave, rounded up: 11 gives 8.8 and so 9, while 25 gives
// exactly 20.
struct TargetCase {
    int best;
    int target;
};

class SkipTarget : public SkipDialog, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SkipTarget, TheDetailNamesTheBestWaveAndTheTarget) {
    const TargetCase c = GetParam();
    Boot();
    Open(c.best);
    ASSERT_TRUE(IsShown(UIType::SkipUI));
    EXPECT_EQ(Dialog()->_HighLevel, c.best);
    EXPECT_EQ(Dialog()->_skipLevel, c.target);
    EXPECT_EQ(Label(UIType::SkipUI, "panel/detail"),
              LanguageManager::Instance().GetFormatText(
                  SkipUI::DetailTextId, {std::to_string(c.best), std::to_string(c.target)}));
    // The comparison above builds its expected text with the same call, so it could pass on a text
    // without numbers. This looks for the target itself.
    EXPECT_NE(Label(UIType::SkipUI, "panel/detail").find(std::to_string(c.target)),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BestWaves, SkipTarget,
                         ::testing::Values(TargetCase{3, 3}, TargetCase{10, 8}, TargetCase{11, 9},
                                           TargetCase{25, 20}),
                         [](const auto& info) {
                             return "best_" + std::to_string(info.param.best);
                         });

TEST(SkipTargetRule, EightyPercentRoundedUpAndOneUpToTwo) {
    EXPECT_EQ(SkipMediator::SkipTarget(0), 1);
    EXPECT_EQ(SkipMediator::SkipTarget(2), 1);
    EXPECT_EQ(SkipMediator::SkipTarget(3), 3);
    EXPECT_EQ(SkipMediator::SkipTarget(5), 4);
    EXPECT_EQ(SkipMediator::SkipTarget(10), 8);
    EXPECT_EQ(SkipMediator::SkipTarget(11), 9);
    // Never past the last of the 40 wave records.
    EXPECT_EQ(SkipMediator::SkipTarget(51), 40);
    EXPECT_EQ(SkipMediator::SkipTarget(60), 40);
}

TEST_F(SkipDialog, StopsGameTimeAndClosingStartsTheRunAtItsWave) {
    Boot();
    Open(10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    MessageLog skipped(MessageType::LOCAL_SKIP_LEVEL);
    Tap(UIType::SkipUI, "panel/close");
    EXPECT_FALSE(IsShown(UIType::SkipUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Closing the dialog is a refusal, so the run goes on with no skip message.
    EXPECT_EQ(skipped.Count(), 0u);
}

TEST_F(SkipDialog, SkipsOnlyAfterAVerifiedReward) {
    Boot();
    Open(10);
    MessageLog skipped(MessageType::LOCAL_SKIP_LEVEL);
    Tap(UIType::SkipUI, "panel/skip");
    EXPECT_TRUE(IsShown(UIType::WaitUI));
    EXPECT_EQ(skipped.Count(), 0u);
    VideoEnds(false, "SkipLevel");
    Frames(5);
    EXPECT_EQ(skipped.Count(), 0u);
    EXPECT_TRUE(IsShown(UIType::SkipUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // The failed video leaves the wait view up for a while, and the second press has to come after
    // it.
    UntilWaitViewGone();
    Tap(UIType::SkipUI, "panel/skip");
    VideoEnds(true, "SkipLevel");
    EXPECT_EQ(skipped.Count(), 1u);
    EXPECT_FALSE(IsShown(UIType::SkipUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SkipDialog, OtherRewardsAndLateRewardsNeverSkip) {
    Boot();
    Open(10);
    MessageLog skipped(MessageType::LOCAL_SKIP_LEVEL);
    for (const char* other : {"AddGold", "ReliveHero", "DoubleGold"})
        RewardIssued(other);
    EXPECT_EQ(skipped.Count(), 0u);
    EXPECT_TRUE(IsShown(UIType::SkipUI));

    Tap(UIType::SkipUI, "panel/close");
    // The placement name is right this time; the reward is ignored because the offer has already
    // been turned down.
    RewardIssued("SkipLevel");  // while it closes
    RunFor(0.5f);
    RewardIssued("SkipLevel");  // mid-run, long after
    EXPECT_EQ(skipped.Count(), 0u);
}

TEST_F(SkipDialog, HidingLeavesTimeStoppedWhileSomethingElseHoldsIt) {
    Boot();
    GameSpeed& speed = GameFacade::Instance().GameSpeed();
    speed.Hold(TimeHold::ReliveDialog);
    Open(10);
    Tap(UIType::SkipUI, "panel/close");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    speed.Release(TimeHold::ReliveDialog);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    Open(10);
    UI().OnRelease();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Tezmo::dialogs_test

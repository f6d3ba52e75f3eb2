#include <any>
#include <string>
#include <vector>

#include "DialogKit.h"
#include "engine/time/Time.h"
#include "ui/view/ReliveUI.h"

namespace Tezmo::dialogs_test {
namespace {

// The revival offer as the referee opens it when the hero falls: [show buttons, pause].
class ReliveDialog : public DialogTest {
protected:
    // The wait is counted in frames, which still pass while the pause flag holds the time scale at
    // 0.
    void Open() {
        UI().OpenUI(UIType::ReliveUI, {std::any(true), std::any(true)});
        Frames(15);
    }
    static ReliveUI* Dialog() { return View<ReliveUI>(UIType::ReliveUI); }
};

TEST_F(ReliveDialog, OpensWithBothButtonsAndStopsGameTime) {
    Boot();
    Open();
    ASSERT_TRUE(IsShown(UIType::ReliveUI));
    EXPECT_TRUE(Visible(UIType::ReliveUI, "panel/relive"));
    EXPECT_TRUE(Visible(UIType::ReliveUI, "panel/close"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Label(UIType::ReliveUI, "title").empty());
    EXPECT_FALSE(Label(UIType::ReliveUI, "panel/detail").empty());
}

TEST_F(ReliveDialog, OpenedWithoutButtonsOrPauseShowsNeither) {
    Boot();
    UI().OpenUI(UIType::ReliveUI, {std::any(false), std::any(false)});
    Frames(10);
    EXPECT_FALSE(Visible(UIType::ReliveUI, "panel/relive"));
    EXPECT_FALSE(Visible(UIType::ReliveUI, "panel/close"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ReliveDialog, GivingUpSendsCanceledOnceAndGivesTimeBack) {
    Boot();
    Open();
    MessageLog canceled(MessageType::RELIVE_CANCELED);
    MessageLog confirmed(MessageType::RELIVE_CONFIRMED);
    // The node is looked up once and kept, so the second tap presses the same button even though
    // the dialog is already on its way out.
    engine::GameObject* close = Node(UIType::ReliveUI, "panel/close");
    Tap(close);
    Tap(close);  // a second press while the dialog closes
    EXPECT_EQ(canceled.Count(), 1u);
    EXPECT_EQ(confirmed.Count(), 0u);
    EXPECT_FALSE(IsShown(UIType::ReliveUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    RunFor(0.5f);
    // Hiding takes effect in two steps: IsShown turns false at once, and the object goes inactive
    // within the next half second. The view itself is kept, so Dialog() still finds it.
    EXPECT_FALSE(Dialog()->gameObject().activeSelf());
}

TEST_F(ReliveDialog, OnlyAVerifiedReviveRewardRevives) {
    Boot();
    Open();
    // One log covers all three messages, so Names() also proves their order: the hero's revival
    // comes before the confirmation.
    MessageLog order({MessageType::LOCAL_RELIVE_HREO, MessageType::RELIVE_CONFIRMED,
                      MessageType::RELIVE_CANCELED});
    Tap(UIType::ReliveUI, "panel/relive");
    EXPECT_TRUE(IsShown(UIType::WaitUI));
    VideoEnds(false, "ReliveHero");  // closed before its end
    Frames(5);
    EXPECT_TRUE(order.Names().empty());
    EXPECT_TRUE(IsShown(UIType::ReliveUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // The wait view raised by the first press has to be gone before the button is pressed again.
    UntilWaitViewGone();
    EXPECT_TRUE(IsShown(UIType::ReliveUI));
    Tap(UIType::ReliveUI, "panel/relive");  // the player tries again
    VideoEnds(true, "ReliveHero");
    EXPECT_EQ(order.Names(), (std::vector<std::string>{MessageType::LOCAL_RELIVE_HREO,
                                                       MessageType::RELIVE_CONFIRMED}));
    EXPECT_FALSE(IsShown(UIType::ReliveUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ReliveDialog, RewardsOfOtherPlacementsAreIgnored) {
    Boot();
    Open();
    MessageLog revived(MessageType::LOCAL_RELIVE_HREO);
    // The last name differs from "ReliveHero" only in case, so the placement has to match exactly.
    for (const char* other : {"AddGold", "SkipLevel", "DoubleGold", "relivehero"})
        RewardIssued(other);
    EXPECT_EQ(revived.Count(), 0u);
    EXPECT_TRUE(IsShown(UIType::ReliveUI));
}

TEST_F(ReliveDialog, ALateRewardAfterGivingUpRevivesNobody) {
    Boot();
    Open();
    Tap(UIType::ReliveUI, "panel/close");
    MessageLog revived(MessageType::LOCAL_RELIVE_HREO);
    MessageLog confirmed(MessageType::RELIVE_CONFIRMED);
    RewardIssued("ReliveHero");  // while the dialog closes
    RunFor(0.5f);
    RewardIssued("ReliveHero");  // and once it is gone
    EXPECT_EQ(revived.Count(), 0u);
    EXPECT_EQ(confirmed.Count(), 0u);
}

TEST_F(ReliveDialog, ClosingLeavesTimeStoppedWhileSomethingElseHoldsIt) {
    Boot();
    GameSpeed& speed = GameFacade::Instance().GameSpeed();
    speed.Hold(TimeHold::SkipDialog);  // another dialog keeps the battle stopped
    Open();
    Tap(UIType::ReliveUI, "panel/close");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    speed.Release(TimeHold::SkipDialog);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ReliveDialog, LeavingTheSceneWhileOpenGivesTimeBack) {
    Boot();
    Open();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    UI().OnRelease();  // what a scene exit does with the views
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Unlike a hide, a release drops the view altogether, so the next OpenUI has to build a new
    // one.
    EXPECT_EQ(UI().GetUI(UIType::ReliveUI), nullptr);
    // The next battle builds the dialog and its mediator again.
    Frames(2);
    Open();
    EXPECT_TRUE(IsShown(UIType::ReliveUI));
    MessageLog revived(MessageType::LOCAL_RELIVE_HREO);
    RewardIssued("ReliveHero");
    // Exactly one message also shows that the released dialog's mediator no longer answers beside
    // the new one.
    EXPECT_EQ(revived.Count(), 1u);
}

}  // namespace
}  // namespace Tezmo::dialogs_test

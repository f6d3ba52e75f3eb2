#include <any>

#include "DialogKit.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Tezmo::dialogs_test {
namespace {

// Game time held by dialogs and by the window going away, in any combination and order.
class TimeHolds : public DialogTest {
protected:
    void OpenRelive() {
        UI().OpenUI(UIType::ReliveUI, {std::any(true), std::any(true)});
        Frames(15);
        ASSERT_TRUE(IsShown(UIType::ReliveUI));
    }
    // What the host does when the window loses focus or is hidden, and when it comes back.
    static void WindowAway(bool away) { engine::World::Instance().BroadcastPause(away); }
    // Whether game time moves over a few frames.
    bool GameTimeRuns() {
        const double before = engine::Time::time();
        Frames(3);
        return engine::Time::time() > before;
    }
};

TEST_F(TimeHolds, TheAdvertClosingTheRevivalWhileAwayLeavesTimeStoppedUntilFocusReturns) {
    Boot("game");
    ASSERT_TRUE(GameTimeRuns());
    ASSERT_NO_FATAL_FAILURE(OpenRelive());
    WindowAway(true);
    Tap(UIType::ReliveUI, "panel/relive");
    VideoEnds(true, "ReliveHero");
    Frames(5);
    EXPECT_FALSE(IsShown(UIType::ReliveUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(GameTimeRuns());

    WindowAway(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameTimeRuns());
}

TEST_F(TimeHolds, ADialogThatStoppedTimeKeepsItStoppedWhenFocusReturns) {
    Boot("game");
    ASSERT_NO_FATAL_FAILURE(OpenRelive());
    WindowAway(true);
    Frames(5);
    WindowAway(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(GameTimeRuns());
    Tap(UIType::ReliveUI, "panel/close");
    EXPECT_TRUE(GameTimeRuns());
}

TEST_F(TimeHolds, TheBattleRunsAtItsSpeedOnceEveryHoldIsGone) {
    Boot("game");
    GameFacade::Instance().GameSpeed().SetBattleSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    ASSERT_NO_FATAL_FAILURE(OpenRelive());
    WindowAway(true);
    Tap(UIType::ReliveUI, "panel/close");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    WindowAway(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TimeHolds, TheMusicHoldsWhileTheWindowIsAwayAndGoesOnFromThere) {
    Boot("game");
    engine::MusicSource* music = GameFacade::Instance().TzAudioManager().MusicSource();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isPlaying());
    Frames(30);
    WindowAway(true);
    const float heldAt = music->time();
    Frames(30);
    EXPECT_TRUE(music->paused());
    EXPECT_FLOAT_EQ(music->time(), heldAt);
    WindowAway(false);
    Frames(30);
    EXPECT_FALSE(music->paused());
    EXPECT_GT(music->time(), heldAt);
}

TEST_F(TimeHolds, AHeadlessRunIsNeverPausedByTheDesktop) {
    Boot("game");
    Kit().app().backend().Inject({engine::InputEvent::Type::Paused, {}});
    Frames(2);
    EXPECT_TRUE(GameTimeRuns());
    EXPECT_FALSE(GameFacade::Instance().TzAudioManager().MusicSource()->paused());
}

TEST_F(TimeHolds, AtHomeFocusStopsTimeAndItsReturnRunsItAtTheNormalPace) {
    Boot();
    GameFacade::Instance().GameSpeed().SetBattleSpeed(2.0f);
    WindowAway(true);
    EXPECT_FALSE(GameTimeRuns());
    WindowAway(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Tezmo::dialogs_test

#include <gtest/gtest.h>

#include "advertise/AdStageView.h"
#include "engine/backend/PlatformEvents.h"
#include "engine/platform/MainThreadQueue.h"
#include "sdk/sim/AdRuntime.h"
#include "sdk/sim/AdSettings.h"

namespace Tezmo {
namespace {

class AdStageViewTest : public ::testing::Test {
protected:
    void SetUp() override { sdk::sim::AdRuntime::Install(sdk::sim::AdSettings{}); }
    void TearDown() override { sdk::sim::AdRuntime::Shutdown(); }

    static sdk::sim::AdStage& Stage() { return sdk::sim::AdRuntime::Instance().Stage(); }
    static double VideoSecondsLeft() {
        const auto snapshot = Stage().Snapshot();
        return snapshot.video ? snapshot.video->remainingSeconds : -1.0;
    }
    // One second of frames, the player looking at the window or away from it.
    static void Second(AdStageView& view, bool away) {
        for (int frame = 0; frame < 10; ++frame)
            view.Step(0.1f, away, engine::PointerState{}, 1080, 1920);
    }
};

TEST_F(AdStageViewTest, AVideoPlaysOnlyWhileThePlayerLooksAtTheWindow) {
    AdStageView view(false);
    sdk::sim::AdStage::VideoSpec spec;
    spec.network = "taptap";
    spec.seconds = 5.0;
    spec.closableAfter = 5.0;
    bool completed = false;
    spec.onComplete = [&completed] { completed = true; };
    ASSERT_TRUE(Stage().ShowVideo(spec));
    // The video starts at the frame that receives it.
    engine::MainThreadQueue::Instance().Drain();

    Second(view, false);
    EXPECT_NEAR(VideoSecondsLeft(), 4.0, 1e-3);
    // Hidden or out of focus for longer than the video lasts: it waits where it was.
    for (int second = 0; second < 8; ++second)
        Second(view, true);
    EXPECT_NEAR(VideoSecondsLeft(), 4.0, 1e-3);
    EXPECT_FALSE(completed);

    for (int second = 0; second < 4; ++second)
        Second(view, false);
    EXPECT_NEAR(VideoSecondsLeft(), 0.0, 1e-3);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace Tezmo

/*
 * Steps skeleton animations frame by frame and checks track time, looping, completion callbacks
 * and what happens when a track is replaced or cleared. Everything runs on track 0, with counters
 * captured by the callbacks showing how often an animation ended. Further cases cover stopped game
 * time, a callback that destroys its own node, and a component set up from a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"

namespace animtest {
namespace {

using engine::GameObject;
using engine::SkeletonAnimation;

class SkeletonAnimationTest : public AnimTest {
protected:
    // EXPECT is used because ASSERT macros return without a value and cannot stand in a function
    // that returns a pointer. A skeleton that fails to load therefore marks the test as failed but
    // still returns the component.
    SkeletonAnimation* Make(const char* skeleton) {
        GameObject* node = GameObject::Create("graphic");
        auto* s = node->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(s->SetSkeleton(skeleton));
        return s;
    }
};

TEST_F(SkeletonAnimationTest, OncePlayedAnimationCompletesOnceAndHolds) {
    SkeletonAnimation* burst = Make("upgrade_burst");  // "animation", 0.6 s
    int completions = 0;
    ASSERT_TRUE(burst->SetAnimation(0, "animation", false, [&] { ++completions; }));
    EXPECT_EQ(burst->GetCurrentAnimation(0), "animation");
    Frames(9);  // 0.5625 s
    EXPECT_EQ(completions, 0);
    // The tenth frame brings the time to 0.625 s and so crosses the end at 0.6 s.
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(burst->IsComplete(0));
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(burst->GetCurrentAnimation(0), "animation");  // held until cleared
    // The track time stops at the animation's length: it stays at 0.6 and not at the 2.5 s that
    // the 40 frames add up to.
    EXPECT_FLOAT_EQ(burst->GetTrackTime(0), 0.6f);
    burst->ClearTrack(0);
    EXPECT_EQ(burst->GetCurrentAnimation(0), "");
}

TEST_F(SkeletonAnimationTest, LoopingAnimationCompletesEveryPass) {
    SkeletonAnimation* spinner = Make("wait_spinner");  // 1 s
    int completions = 0;
    spinner->SetAnimation(0, "animation", true, [&] { ++completions; });
    // 48 steps of 1/16 s add up to exactly 3 s, so the third pass ends on the last frame and must
    // already be counted.
    Frames(48);  // 3 s
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(spinner->IsLooping(0));
    // A looping track is not complete, even right after a pass has ended and its callback has run.
    EXPECT_FALSE(spinner->IsComplete(0));
}

TEST_F(SkeletonAnimationTest, ResultHeaderAppearsThenLoops) {
    SkeletonAnimation* header = Make("result_header");
    // The callback starts a new animation on the very track whose completion is being reported, so
    // the new entry must survive the end of that report.
    header->SetAnimation(0, "appear", false, [&] { header->SetAnimation(0, "loop", true); });
    // The wait gives up after 400 frames, so the check that follows tells a real switch from a
    // timeout.
    FramesUntil([&] { return header->GetCurrentAnimation(0) == "loop"; });
    EXPECT_EQ(header->GetCurrentAnimation(0), "loop");
    EXPECT_EQ(header->currentTexture(), "Texture/ui/header_result");
    Frames(64);
    EXPECT_EQ(header->GetCurrentAnimation(0), "loop");
}

TEST_F(SkeletonAnimationTest, ReplacedAnimationDropsItsCallback) {
    SkeletonAnimation* marker = Make("target_marker");
    int first = 0;
    int second = 0;
    marker->SetAnimation(0, "animation", false, [&] { ++first; });
    Frames(4);
    // Replacing an animation with one of the same name still counts as a new start: the old
    // callback is dropped and only the new one runs.
    marker->SetAnimation(0, "animation", false, [&] { ++second; });
    Frames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // `first` is still 0 here, so it can be used again for the cleared track.
    marker->SetAnimation(0, "animation", false, [&] { ++first; });
    marker->ClearTrack(0);
    Frames(40);
    EXPECT_EQ(first, 0);  // a cleared track completes nothing
}

TEST_F(SkeletonAnimationTest, UnknownAnimationLeavesTheTrackAlone) {
    SkeletonAnimation* tag = Make("link_tag");
    tag->SetAnimation(0, "animation", true);
    engine::LogCapture capture;
    EXPECT_FALSE(tag->SetAnimation(0, "nope", false));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "nope"));
    EXPECT_EQ(tag->GetCurrentAnimation(0), "animation");
    // A name that is not in the skeleton has length 0, so this value alone does not signal an
    // error.
    EXPECT_EQ(tag->GetAnimationDuration("nope"), 0.0f);
    EXPECT_FLOAT_EQ(tag->GetAnimationDuration("animation"), 0.9f);
}

TEST_F(SkeletonAnimationTest, GameTimeOrUnscaledTime) {
    SkeletonAnimation* game = Make("wait_spinner");
    SkeletonAnimation* ui = Make("wait_spinner");
    ui->SetUnscaledTime(true);
    game->SetAnimation(0, "animation", true);
    ui->SetAnimation(0, "animation", true);
    engine::Time::SetTimeScale(0.0f);
    Frames(4);
    // Exact comparison is right here: with a scale of 0 the track must not have moved at all,
    // while the unscaled one gets 4 × 0.0625 = 0.25 s.
    EXPECT_EQ(game->GetTrackTime(0), 0.0f);
    EXPECT_FLOAT_EQ(ui->GetTrackTime(0), 0.25f);
    // The spinner turns its node.
    EXPECT_NE(ui->gameObject().transform().localEulerAngles().z, 0.0f);
}

TEST_F(SkeletonAnimationTest, CallbackMayDestroyTheGraphic) {
    SkeletonAnimation* burst = Make("upgrade_burst");
    // The node is fetched up front so that the callback does not have to go through the component
    // it is about to destroy.
    GameObject* node = &burst->gameObject();
    burst->SetAnimation(0, "animation", true, [&] { GameObject::DestroyImmediate(node); });
    // 20 frames are 1.25 s, past the first end at 0.6 s and also past 1.2 s, where a loop still
    // running would call back again and destroy the node a second time.
    Frames(20);
    SUCCEED();  // no use after the destruction (run under the sanitizers in CI)
}

TEST_F(SkeletonAnimationTest, TemplateStartsItsAnimation) {
    engine::RegisterAnimComponents();
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
      "name": "spinner", "components": [{"type": "SkeletonAnimation",
        "skeleton": "wait_spinner", "animation": "animation", "loop": true,
        "unscaledTime": true, "timeScale": 2}]
    })"));
    GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    auto* spinner = node->GetComponent<SkeletonAnimation>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->GetCurrentAnimation(0), "animation");
    EXPECT_TRUE(spinner->IsLooping(0));
    EXPECT_TRUE(spinner->unscaledTime());
    Frames(2);
    // Two frames of 0.0625 s at a time scale of 2 give 0.25 s.
    EXPECT_FLOAT_EQ(spinner->GetTrackTime(0), 0.25f);
}

}  // namespace
}  // namespace animtest

/*
 * Plays short clips of scale and alpha keys on a UI node and checks what the node looks like after
 * a known amount of time. The fixture gives each test one node with a growing clip and a shrinking
 * one. Tests start a clip, advance the engine by fixed frame times, then read the scale from the
 * transform and the alpha from the node's canvas group. The last test loads clips from JSON
 * instead of building them in code.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LegacyAnimation.h"
#include "ui_fixture.h"

namespace {

// Builds a two-key clip whose scale is the same on both axes, so checking x alone is enough.
engine::UiAnimationClip Clip(const char* name, float length, float fromScale, float toScale,
                             float fromAlpha, float toAlpha) {
    engine::UiAnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.keys = {{0.0f, engine::Vector2{fromScale, fromScale}, fromAlpha},
                 {length, engine::Vector2{toScale, toScale}, toAlpha}};
    return clip;
}

class UiAnimationTest : public uitest::UiTest {
protected:
    void SetUp() override {
        uitest::UiTest::SetUp();
        view = MakeRect(MakeCanvas(), "view", {0, 0}, {100, 100});
        animation = view->AddComponent<engine::LegacyAnimation>();
        animation->AddClip(Clip("Pop", 0.25f, 0.5f, 1.0f, 0.0f, 1.0f));
        animation->AddClip(Clip("Put", 0.125f, 1.0f, 0.5f, 1.0f, 0.0f));
    }
    engine::GameObject* view = nullptr;
    engine::LegacyAnimation* animation = nullptr;
};

TEST_F(UiAnimationTest, AnswersWhichClipsItHasAndTheirLengths) {
    EXPECT_TRUE(animation->Has("Pop"));
    EXPECT_TRUE(animation->Has("Put"));
    EXPECT_FALSE(animation->Has("Spin"));
    EXPECT_FLOAT_EQ(animation->Length("Pop"), 0.25f);
    EXPECT_FLOAT_EQ(animation->Length("Put"), 0.125f);
    // An unknown clip has length 0 and refuses to play, and the failed call leaves nothing
    // running.
    EXPECT_EQ(animation->Length("Spin"), 0.0f);
    EXPECT_FALSE(animation->Play("Spin"));
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(UiAnimationTest, PlaysOnUnscaledTimeWhileTheGameIsPaused) {
    Frame();
    // Stops scaled time only; the deltas passed to Frame below must still move the clip. TearDown
    // puts the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(animation->Play("Pop"));
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    EXPECT_FLOAT_EQ(view->transform().localScale().x, 0.5f) << "the first frame at once";
    auto* group = view->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    // Two frames of 0.0625 make 0.125, half of the 0.25 clip, so scale is 0.5 + 0.5 * 0.5 = 0.75
    // and alpha 0.5.
    Frame(0.0625f);
    Frame(0.0625f);
    EXPECT_NEAR(view->transform().localScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Frame(0.0625f);
    EXPECT_TRUE(animation->isPlaying());
    // The fourth frame brings the total to exactly 0.25, which already counts as finished.
    Frame(0.0625f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(view->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    animation->Play("Put");
    // Ten default frames last about 0.167 s, longer than the 0.125 s clip.
    Frames(10);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "holds the last frame";
}

TEST_F(UiAnimationTest, ClipsComeFromTheTemplateFields) {
    // Scale may be an x, y pair or one number, and length may be left out. The third clip has no
    // name, so it is logged and dropped.
    const auto fields = nlohmann::json::parse(R"({"clips": [
        {"name": "Pop", "keys": [{"time": 0, "scale": [0.8, 0.6]}, {"time": 0.5, "scale": 1}]},
        {"name": "Put", "length": 0.2, "keys": [{"time": 0, "alpha": 1}, {"time": 0.2, "alpha": 0}]},
        {"keys": []}]})");
    auto* node = MakeRect(view, "other", {0, 0}, {10, 10});
    auto registry = engine::ComponentRegistry::Instance().Create("LegacyAnimation");
    ASSERT_NE(registry, nullptr);
    auto* loaded = static_cast<engine::LegacyAnimation*>(node->AddComponent(std::move(registry)));
    // The capture has to exist before Load, which is where the error is logged.
    engine::LogCapture log;
    engine::ComponentRegistry::Instance().Load("LegacyAnimation", *loaded, fields,
                                               engine::TemplateContext(*node));
    EXPECT_FLOAT_EQ(loaded->Length("Pop"), 0.5f) << "a clip lasts until its last key";
    EXPECT_FLOAT_EQ(loaded->Length("Put"), 0.2f);
    EXPECT_EQ(loaded->clips().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "clip without a name"));
    loaded->Play("Pop");
    EXPECT_FLOAT_EQ(node->transform().localScale().y, 0.6f);
}

}  // namespace

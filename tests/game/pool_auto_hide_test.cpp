#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "third/AutoHide.h"
#include "third/ResourcesComponents.h"

namespace Tezmo {
namespace {

using kit::kDelta;

class AutoHideTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterResourceComponents();
    }
    void TearDown() override {
        // The scale is set through a static call, so it is put back here rather than left to
        // outlast the test.
        engine::Time::SetTimeScale(1.0f);
        _engine.reset();
    }
    void Frame() { _engine->Frame(kDelta); }
    // Frames until `seconds` of game time have passed since now.
    void RunFor(double seconds) {
        // The 1e-6 absorbs rounding in the summed steps: 0.45 s ends after 27 frames even if they
        // add up a hair short. Game time must be running, or the loop would not end.
        const double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end)
            Frame();
    }

    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(AutoHideTest, TheTemplateSetsTheDurationAndTheObjectHidesAfterIt) {
    engine::GameObject* obj = engine::Templates::Instance().Instantiate("Prefabs/test/auto_hide");
    ASSERT_NE(obj, nullptr);
    auto* hide = obj->GetComponent<AutoHide>();
    ASSERT_NE(hide, nullptr);
    EXPECT_FLOAT_EQ(hide->_duration, 0.5f);

    RunFor(0.45);
    EXPECT_TRUE(obj->activeSelf());
    RunFor(0.1);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(AutoHideTest, EachShowingCountsItsOwnDuration) {
    engine::GameObject* obj = engine::GameObject::Create("hint");
    obj->AddComponent<AutoHide>();  // 1 s by default
    RunFor(0.8);
    obj->SetActive(false);
    obj->SetActive(true);
    // 0.8 s before the new showing plus 0.5 s makes 1.3 s, past the 1 s default, so still being
    // shown means the count restarted.
    RunFor(0.5);
    EXPECT_TRUE(obj->activeSelf());
    RunFor(0.55);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(AutoHideTest, StoppedGameTimeKeepsTheObjectShown) {
    engine::GameObject* obj = engine::GameObject::Create("hint");
    obj->AddComponent<AutoHide>();
    engine::Time::SetTimeScale(0.0f);
    // 120 frames would be 2 s at normal scale, twice the default duration.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_TRUE(obj->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    RunFor(1.05);
    EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
}  // namespace Tezmo

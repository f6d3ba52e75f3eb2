#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "common/MessageType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/role/HitInfo.h"
#include "game/sub/DamageWidget.h"
#include "kit/TestConstants.h"
#include "third/EventManager.h"

namespace Tezmo {
namespace {

using kit::kDelta;

class DamageWidgetTest : public ::testing::Test {
protected:
    // Holds copies of the values, because the reference to the HitInfo is used only while the
    // message is being handled.
    struct Shown {
        int damage;
        bool criti;
        double time;
        engine::GameObject* hiter;
    };

    void SetUp() override {
        EventManager::Instance().Clear();
        _engine = std::make_unique<engine::Engine>();
        EventManager::Instance().AddListener(
            MessageType::LOCAL_DAMAGE_DISPLAY, MessageEvent([this](const MessageData& data) {
                // A failed ASSERT leaves the lambda at once, so data[0] is not read from an empty
                // payload.
                ASSERT_EQ(data.size(), 1u);
                const auto& info = std::any_cast<const HitInfo&>(data[0]);
                shown.push_back(
                    {info.Damage, info.IsCriti, engine::Time::time(), info.Hiter.Get()});
            }));
        monster = engine::GameObject::Create("monster");
        widget = monster->AddComponent<DamageWidget>();
    }
    void TearDown() override {
        // The time scale is static, so it is set back whatever a test left behind.
        engine::Time::SetTimeScale(1.0f);
        _engine.reset();
        EventManager::Instance().Clear();
    }

    void Frame() { _engine->Frame(kDelta); }
    void RunFor(double seconds) {
        const double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end)
            Frame();
    }
    // This only queues the hit; the message goes out during a later Frame().
    void Hit(int damage, bool criti = false) {
        widget->DisplayDamage(HitInfo(monster, damage, criti));
    }

    std::unique_ptr<engine::Engine> _engine;
    engine::GameObject* monster = nullptr;
    DamageWidget* widget = nullptr;
    std::vector<Shown> shown;
};

TEST_F(DamageWidgetTest, HitsQueuedTogetherShowInOrderAboutPointTwoSecondsApart) {
    RunFor(1.0);  // the widget has been idle: its interval has run out
    Hit(10);
    Hit(20, true);
    Hit(30);
    const double queuedAt = engine::Time::time();
    Frame();
    ASSERT_EQ(shown.size(), 1u) << "the first hit shows in the next frame";
    RunFor(1.0);
    ASSERT_EQ(shown.size(), 3u);

    EXPECT_EQ(shown[0].damage, 10);
    EXPECT_EQ(shown[1].damage, 20);
    EXPECT_TRUE(shown[1].criti);
    EXPECT_EQ(shown[2].damage, 30);
    EXPECT_EQ(shown[0].hiter, monster);
    EXPECT_NEAR(shown[0].time - queuedAt, kDelta, 1e-4);
    // The interval must fall below zero, so a gap is 0.2 s rounded up to whole frames.
    for (size_t i = 1; i < shown.size(); ++i) {
        // At 60 frames a second, 12 frames make 0.2 s and 13 make about 0.217 s; the bounds accept
        // both.
        const double gap = shown[i].time - shown[i - 1].time;
        EXPECT_GE(gap, 0.2 - 1e-4) << i;
        EXPECT_LE(gap, 0.2 + kDelta + 1e-4) << i;
    }
}

// A new widget starts with its interval still running, which is why the other tests let a second
// pass before their first hit.
TEST_F(DamageWidgetTest, AHitRightAfterCreationWaitsForTheFirstInterval) {
    Hit(5);
    Frame();
    EXPECT_TRUE(shown.empty());
    RunFor(0.2 + kDelta);
    ASSERT_EQ(shown.size(), 1u);
}

TEST_F(DamageWidgetTest, NothingIsShownWhileGameTimeIsPaused) {
    RunFor(1.0);
    Hit(1);
    Hit(2);
    Frame();
    ASSERT_EQ(shown.size(), 1u);
    engine::Time::SetTimeScale(0.0f);
    // At normal speed 120 frames would be 2 s, ten times the interval the second hit is waiting
    // for.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_EQ(shown.size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    RunFor(0.2 + kDelta);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DamageWidgetTest, ClearAndDestructionDropTheQueue) {
    RunFor(1.0);
    Hit(1);
    Hit(2);
    Hit(3);
    Frame();
    ASSERT_EQ(shown.size(), 1u);
    // One of the three hits has been shown, so two are still queued when the queue is cleared.
    widget->Clear();
    EXPECT_EQ(widget->pendingCount(), 0u);
    RunFor(1.0);
    EXPECT_EQ(shown.size(), 1u);

    Hit(4);
    Hit(5);
    Frame();
    ASSERT_EQ(shown.size(), 2u);
    // From here on `monster` and `widget` point to destroyed objects, so Hit must not be called
    // again.
    engine::GameObject::DestroyImmediate(monster);
    RunFor(1.0);
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace Tezmo

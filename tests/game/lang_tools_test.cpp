#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "manager/GameFacade.h"
#include "third/AnimatorTool.h"
#include "third/TimeEvent/TimeManager.h"
#include "third/TzTools.h"

namespace Tezmo {
namespace {

using kit::kDelta;

// An actor's controller: "dead" is 1.6 s long; "attack" has a trigger but no clip.
std::shared_ptr<const engine::AnimatorController> Controller() {
    // The state speeds match those AnimatorTool gives for the same names, so the lengths come out
    // round: 1.6 / 0.8 is 2 seconds, 0.75 / 1.5 is 0.5 and 0.7 / 0.35 is 2.
    const auto doc = nlohmann::json::parse(R"({
        "parameters": {"dead": "trigger", "hit": "trigger", "attack": "trigger"},
        "defaultState": "idle",
        "clips": [{"name": "idle", "length": 0.7, "loop": true},
                  {"name": "hit", "length": 0.75, "loop": false},
                  {"name": "dead", "length": 1.6, "loop": false}],
        "states": [{"name": "idle", "speed": 0.35},
                   {"name": "hit", "speed": 1.5},
                   {"name": "dead", "speed": 0.8, "next": ""}],
        "anyState": [{"to": "dead", "trigger": "dead"}, {"to": "hit", "trigger": "hit"}]})");
    auto controller = engine::AnimatorController::FromJson("actor", doc);
    // A document that fails to load gives null, which SetUp asserts on before any test body runs.
    return controller ? std::make_shared<const engine::AnimatorController>(*controller) : nullptr;
}

class AnimatorToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine has to exist before the model node is created in it.
        _engine = std::make_unique<engine::Engine>();
        animator = engine::GameObject::Create("model")->AddComponent<engine::Animator>();
        const auto controller = Controller();
        ASSERT_NE(controller, nullptr);
        animator->SetController(controller);
    }
    void TearDown() override { _engine.reset(); }

    // Frames of game time with the timer ticked after them, as the facade does.
    void RunFor(double seconds) {
        // The small slack absorbs rounding in the summed frame times. Without it, a sum that fell
        // a hair short of the end would cost one more frame, and RunFor(kDelta) is meant to be
        // exactly one.
        const double end = engine::Time::time() + seconds - 1e-6;
        // The loop waits on game time, so it would never end with a time scale of zero.
        while (engine::Time::time() < end) {
            _engine->Frame(kDelta);
            timer.Tick();
        }
    }

    std::unique_ptr<engine::Engine> _engine;
    engine::Animator* animator = nullptr;
    TimeManager timer;
};

// Speeds are looked up by name and not read from the controller: "back" and "hold" are no states
// of it and still have a speed. The name must match as a whole, since "attack4", "attack10" and
// "attack" all differ, and an unknown name gets 1.
TEST_F(AnimatorToolTest, SpeedsFollowTheActorsStates) {
    const struct {
        const char* name;
        float speed;
    } cases[] = {{"idle", 0.35f},
                 {"hit", 1.5f},
                 {"dead", 0.8f},
                 {"back", 0.65f},
                 {"hold", 2.0f},
                 {"normalAttack", 1.1f},
                 {"specialAttack01", 1.1f},
                 {"specialAttack02", 1.1f},
                 {"attack4", 4.0f},
                 {"attack10", 0.7f},
                 {"attack", 1.0f},
                 {"walk", 1.0f},
                 {"", 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationSpeed(animator, c.name), c.speed) << c.name;
}

TEST_F(AnimatorToolTest, LengthIsTheClipLengthOverItsSpeedAndZeroWithoutAClip) {
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationLength(animator, "dead"), 2.0f);
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationLength(animator, "hit"), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationLength(animator, "idle"), 2.0f);
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationLength(animator, "attack"), 0.0f);
    // A null animator is accepted and counts as having no clip.
    EXPECT_FLOAT_EQ(AnimatorTool::GetAnimationLength(nullptr, "dead"), 0.0f);
}

// Traced in frames of 1/60 second: the first RunFor brings the clock to about 0.017, the second to
// about 1.917, still short of the 2 seconds, and the third to about 2.05, just past them. The last
// second shows that the task does not repeat.
TEST_F(AnimatorToolTest, PlayingDeadCallsBackTwoSecondsOfGameTimeLater) {
    int calls = 0;
    AnimatorTool::Play(animator, "dead", TimeTaskDelegate([&calls] { ++calls; }), timer);
    RunFor(kDelta);
    EXPECT_EQ(AnimatorTool::GetAnimationName(animator), "dead");
    RunFor(1.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.1 + 2 * kDelta);
    EXPECT_EQ(calls, 1);
    RunFor(1.0);
    EXPECT_EQ(calls, 1) << "a one-shot task";
}

TEST_F(AnimatorToolTest, PausedGameTimeHoldsTheCallback) {
    int calls = 0;
    AnimatorTool::Play(animator, "hit", TimeTaskDelegate([&calls] { ++calls; }), timer);
    engine::Time::SetTimeScale(0.0f);
    // Counts frames because RunFor would never return while time stands still. The 120 frames
    // would be 2 seconds at normal scale, four times the 0.5 seconds of "hit", so a timer that
    // ignored the scale would have fired.
    for (int i = 0; i < 120; ++i) {
        _engine->Frame(kDelta);
        timer.Tick();
    }
    // Must be restored before RunFor, which needs game time to move.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(calls, 0);
    RunFor(0.5 + 2 * kDelta);
    EXPECT_EQ(calls, 1);
}

// The length is 0 here, yet the callback does not run inside Play; it waits for the timer's next
// tick, so a caller can finish its own work first.
TEST_F(AnimatorToolTest, AClipThatDoesNotExistCallsBackOnTheNextTick) {
    int calls = 0;
    AnimatorTool::Play(animator, "attack", TimeTaskDelegate([&calls] { ++calls; }), timer);
    EXPECT_EQ(calls, 0);
    RunFor(kDelta);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorToolTest, PlayUsesTheFacadesTimerByDefault) {
    TimeManager& facadeTimer = GameFacade::Instance().TimeManager();
    const size_t before = facadeTimer.TaskCount();
    AnimatorTool::Play(animator, "dead", TimeTaskDelegate([] {}));
    EXPECT_EQ(facadeTimer.TaskCount(), before + 1);
    // Drops the task just added before the facade goes, so nothing is left over for other tests.
    // The reference to the timer must not be used after the next line.
    facadeTimer.OnRelease();
    GameFacade::DestroyInstance();
}

TEST_F(AnimatorToolTest, TheNameIsTheClipOnLayerZero) {
    // One frame lets the animator enter its default state, so that there is a clip to name.
    RunFor(kDelta);
    EXPECT_EQ(AnimatorTool::GetAnimationName(animator), "idle");
    EXPECT_EQ(AnimatorTool::GetAnimationName(nullptr), "");
    auto* bare = engine::GameObject::Create("bare")->AddComponent<engine::Animator>();
    EXPECT_EQ(AnimatorTool::GetAnimationName(bare), "");
}

class TraverseTest : public ::testing::Test {
protected:
    void SetUp() override { _engine = std::make_unique<engine::Engine>(); }
    void TearDown() override { _engine.reset(); }
    static engine::GameObject* Make(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent);
    }
    std::unique_ptr<engine::Engine> _engine;
};

// The walk visits body, root, the outer AttackEn, arm, the inner AttackEn and leg, and a later
// match replaces an earlier one, so the inner node is returned. Adding tail under body puts
// another match after all of these. A caller that expects the first match would get the wrong
// node.
TEST_F(TraverseTest, TheLastMatchOfTheDepthFirstWalkWins) {
    engine::GameObject* body = Make("body", nullptr);
    engine::GameObject* root = Make("root", body);
    engine::GameObject* outer = Make("AttackEn", root);
    engine::GameObject* inner = Make("AttackEn", Make("arm", outer));
    Make("leg", root);
    EXPECT_EQ(TzTools::TraverseAllObjects(body, "AttackEn"), inner);

    engine::GameObject* later = Make("AttackEn", Make("tail", body));
    EXPECT_EQ(TzTools::TraverseAllObjects(body, "AttackEn"), later)
        << "a later sibling's subtree comes after the earlier one's";
    EXPECT_EQ(TzTools::TraverseAllObjects(outer, "AttackEn"), inner);
}

// The starting node is compared too, so a search can return the node it was given.
TEST_F(TraverseTest, TheRootCountsAndAMissingNameGivesNull) {
    engine::GameObject* body = Make("boss_attack_01", nullptr);
    Make("root", body);
    EXPECT_EQ(TzTools::TraverseAllObjects(body, "boss_attack_01"), body);
    EXPECT_EQ(TzTools::TraverseAllObjects(body, "hero_normalAttack_01"), nullptr);
    EXPECT_EQ(TzTools::TraverseAllObjects(nullptr, "root"), nullptr);
}

TEST_F(TraverseTest, TheIntegerListHelpersStillWork) {
    EXPECT_EQ(TzTools::GetIntListByStr("1,2,3", ','), (std::vector<int>{1, 2, 3}));
    // The hash separates the points and the comma separates the two numbers within a point.
    EXPECT_EQ(TzTools::GetPointListByStr("0,1#2,3"),
              (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}));
}

}  // namespace
}  // namespace Tezmo

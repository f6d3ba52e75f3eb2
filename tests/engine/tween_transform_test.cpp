/*
 * Runs the transform tweens for position, scale and rotation and compares the resulting transform
 * with hand-computed values. Most tests step the clock through the tween fixture, with and without
 * a parent, since world targets have to be converted to local ones. The last two use the engine's
 * own frame instead, because they depend on where tweens run relative to routines and object
 * destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenTransformTest : public TweenTest {
protected:
    GameObject* node = Make("node");
    // Initialised from node, so it has to stay declared after it.
    engine::Transform& transform = node->transform();
};

TEST_F(TweenTransformTest, MoveToReachesTheWorldPositionUnderAMovedParent) {
    GameObject* parent = Make("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    node->SetParent(parent, false);
    Tween::MoveTo(transform, {4, 6, 0}, 0.25f);
    Steps(4);
    ExpectNear(transform.position(), {4, 6, 0});
    // The parent sits at x = 10 with scale 2, so the local position is (4 - 10) / 2 = -3 and 6 / 2
    // = 3.
    ExpectNear(transform.localPosition(), {-3, 3, 0});
}

TEST_F(TweenTransformTest, SingleAxisTweensLeaveTheOtherAxesToOthers) {
    transform.SetLocalPosition({1, 2, 3});
    // Two tweens run on one position at the same time. Each must write its own axis alone, or the
    // later one would undo the other's progress.
    Tween::LocalMoveX(transform, 5.0f, 0.25f);
    Tween::LocalMoveY(transform, -2.0f, 0.25f);
    Steps(4);
    ExpectNear(transform.localPosition(), {5, -2, 3});
    Tween::MoveY(transform, 8.0f, 0.25f);
    Tween::MoveX(transform, 0.0f, 0.25f);
    Steps(4);
    ExpectNear(transform.position(), {0, 8, 3});
}

TEST_F(TweenTransformTest, LocalMoveToFollowsTheEase) {
    Tween::LocalMoveTo(transform, {8, -4, 0}, 1.0f).Ease(Ease::InQuad);
    // Half time on InQuad gives a quarter of the way: 8 * 0.25 = 2 and -4 * 0.25 = -1.
    Steps(8);
    ExpectNear(transform.localPosition(), {2, -1, 0});
    Steps(8);
    ExpectNear(transform.localPosition(), {8, -4, 0});
}

TEST_F(TweenTransformTest, ScaleTweensAllAxesOrOne) {
    Tween::ScaleTo(transform, 0.5f, 0.25f);
    Steps(4);
    ExpectNear(transform.localScale(), {0.5f, 0.5f, 0.5f});
    Tween::ScaleX(transform, 2.0f, 0.25f);
    // The delay lasts exactly as long as the x tween, so y is still 0.5 at the first check and 3
    // at the second.
    Tween::ScaleY(transform, 3.0f, 0.25f).Delay(0.25f);
    Steps(4);
    ExpectNear(transform.localScale(), {2.0f, 0.5f, 0.5f});
    Steps(4);
    ExpectNear(transform.localScale(), {2.0f, 3.0f, 0.5f});
    Tween::ScaleTo(transform, Vector3{1, 2, 3}, 0.25f).Ease(Ease::OutBounce);
    Steps(4);
    ExpectNear(transform.localScale(), {1, 2, 3});
}

struct YawCase {
    float from;
    float to;
    float expectedMidway;  // the yaw half way, normalised to [0, 360)
};

TEST_F(TweenTransformTest, LocalYawTurnsTheShortestWay) {
    // From 350 to 10 is a turn of +20, with 0 half way. From 90 to 270 is a tie of 180 either way,
    // and the expected midpoint of 180 settles it as an increasing turn. From 0 to 720 is the same
    // heading, so nothing turns.
    const YawCase cases[] = {
        {350, 10, 0}, {10, 350, 0}, {90, 270, 180}, {0, 720, 0}, {-30, 30, 0}, {300, 60, 0},
    };
    for (const YawCase& c : cases) {
        SCOPED_TRACE(c.from);
        transform.SetLocalEulerAngles({0, c.from, 0});
        Tween::LocalRotateYTo(transform, c.to, 0.5f).Ease(Ease::Linear);
        std::vector<float> path;
        for (int i = 0; i < 8; ++i) {
            Step();
            path.push_back(transform.localEulerAngles().y);
        }
        // Index 3 is the fourth of eight frames, which is half way on a linear ease.
        EXPECT_NEAR(path[3], c.expectedMidway, 1e-3f);
        EXPECT_NEAR(transform.localEulerAngles().y, engine::NormalizeDegrees(c.to), 1e-3f);
    }
}

TEST_F(TweenTransformTest, From350To10TheYawNeverLeavesTheTwentyDegreeArc) {
    transform.SetLocalEulerAngles({0, 350, 0});
    Tween::LocalRotateYTo(transform, 10, 0.5f);
    for (int i = 0; i < 8; ++i) {
        Step();
        const float yaw = transform.localEulerAngles().y;
        // The allowed arc wraps through 0, so a valid yaw lies at either end of the range. The
        // long way round would pass through 180 and fail both tests.
        EXPECT_TRUE(yaw >= 350.0f - 1e-3f || yaw <= 10.0f + 1e-3f) << yaw;
    }
}

TEST_F(TweenTransformTest, RotateToTurnsEveryAxisTheShortestWay) {
    transform.SetLocalEulerAngles({0, 0, 340});
    Tween::LocalRotateTo(transform, {0, 0, 20}, 0.5f).Ease(Ease::Linear);
    // From 340 to 20 is a turn of +40, so half way is 360, which normalises to 0.
    Steps(4);
    EXPECT_NEAR(engine::NormalizeDegrees(transform.localEulerAngles().z), 0.0f, 1e-3f);
    Steps(4);
    ExpectNear(transform.localEulerAngles(), {0, 0, 20});

    // Starts with z at 20, so the tween has to bring that back to 0 while it turns y.
    Tween::RotateTo(transform, {0, 90, 0}, 0.25f);
    Steps(4);
    ExpectNear(transform.localEulerAngles(), {0, 90, 0});
}

TEST_F(TweenTransformTest, RotateToAimsAtTheWorldRotationUnderARotatedParent) {
    GameObject* parent = Make("parent");
    parent->transform().SetLocalEulerAngles({0, 30, 0});
    node->SetParent(parent, false);
    Tween::RotateTo(transform, {0, 100, 0}, 0.25f);
    Steps(4);
    EXPECT_NEAR(transform.rotation().EulerAngles().y, 100.0f, 1e-2f);
    // Both turns are about the y axis, so the angles subtract: 100 - 30 = 70.
    EXPECT_NEAR(transform.localEulerAngles().y, 70.0f, 1e-2f);
}

TEST_F(TweenTransformTest, KillTweensOfTheGameObjectStopsItsTransformTweens) {
    Tween::LocalMoveTo(transform, {5, 5, 5}, 1.0f);
    Tween::ScaleTo(transform, 3.0f, 1.0f);
    Step();
    EXPECT_TRUE(Tween::IsTweening(*node));
    // The tweens were made on the transform, but asking through the game object finds both.
    EXPECT_EQ(Tween::KillTweensOf(*node), 2u);
    const Vector3 held = transform.localPosition();
    Steps(4);
    ExpectNear(transform.localPosition(), held);
}

// In the engine's frame the tweens step after the routines, so a tween wins over a routine
// writing the same property.
class TweenFrameTest : public enginetest::EngineTest {};

struct Host : engine::Component {};

TEST_F(TweenFrameTest, TweensStepAfterRoutinesInTheFrame) {
    GameObject* go = GameObject::Create("go");
    Host* host = go->AddComponent<Host>();
    // The transform is a parameter, not a capture: parameters are kept in the coroutine's own
    // frame, while captures live in the lambda object.
    auto pin = [](engine::Transform& t) -> engine::Routine {
        for (;;) {
            t.SetLocalPosition({-50, -50, -50});
            co_await engine::NextFrame();
        }
    };
    host->StartRoutine(pin(go->transform()));
    // With no duration the tween writes once, in the same frame as the routine. If the routine ran
    // second, the position would read -50.
    Tween::LocalMoveTo(go->transform(), {9, 9, 9}, 0.0f);
    Frame();
    ExpectNear(go->transform().localPosition(), {9, 9, 9});
}

TEST_F(TweenFrameTest, DestroyingAnObjectAtTheEndOfTheFrameDropsItsTweens) {
    GameObject* go = GameObject::Create("go");
    int completions = 0;
    Tween::ScaleTo(go->transform(), 2.0f, 0.05f).OnComplete([&] { ++completions; });
    GameObject::Destroy(go);
    Frames(10);
    // The count is checked instead of the scale because the object is gone by now and its
    // transform must not be read.
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace tweentest

/*
 * Checks the easing curves at three levels: the bare curve from Evaluate, the mapping onto a start
 * and end value from Interpolate, and whole tweens stepped by the fixture. The first two are pure
 * calculations with small tolerances, while the finished tweens must match their end value
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::Easing;
using engine::Tween;

// Shared by the end point test and the landing test, so a new ease has to be added here to be
// covered by both.
constexpr Ease kEveryEase[] = {
    Ease::Linear,      Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart,
    Ease::InQuint,     Ease::OutQuint,   Ease::InOutQuint, Ease::InSine,     Ease::OutSine,
    Ease::InOutSine,   Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
    Ease::InBack,      Ease::OutBack,    Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(TweenEasing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kEveryEase) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-3f);
    }
}

struct CurvePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(TweenEasing, CurvesHaveTheirShape) {
    // Expected values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // InOutQuad at 0.25 is 2 * 0.0625 = 0.125. OutBounce first touches 1 at t = 1 / 2.75.
    const CurvePoint points[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const CurvePoint& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f);
    }
}

TEST(TweenEasing, OutBackOvershootsBeforeSettling) {
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(highest, 1.05f);
}

TEST(TweenEasing, InterpolatesBetweenTheEnds) {
    // The curve gives 0.75 at half time, so the result is 10 + 0.75 * 10 = 17.5.
    EXPECT_NEAR(Easing::Interpolate(Ease::OutQuad, 0.5f, 10.0f, 20.0f), 17.5f, 1e-5f);
    const engine::Vector3 v = Easing::Interpolate(Ease::Linear, 0.25f, engine::Vector3{0, 4, -8},
                                                  engine::Vector3{4, 8, 0});
    EXPECT_NEAR(v.x, 1.0f, 1e-6f);
    EXPECT_NEAR(v.y, 5.0f, 1e-6f);
    EXPECT_NEAR(v.z, -6.0f, 1e-6f);
}

class TweenEaseTest : public TweenTest {};

TEST_F(TweenEaseTest, EveryEaseLandsExactlyOnTheEndValue) {
    engine::GameObject* host = Make("host");
    // No tween here ends on -1, so a slot that was never written is easy to tell apart.
    std::vector<float> values(std::size(kEveryEase), -1.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        Tween::Float(*host, 0.0f, 7.3f, 0.5f, [&values, i](float v) {
            values[i] = v;
        }).Ease(kEveryEase[i]);
    }
    // Eight frames of 0.0625 s are exactly the 0.5 s duration. The comparison below has no
    // tolerance, so the last write has to be 7.3f itself, not a rounded product.
    Steps(8);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i], 7.3f) << i;
    EXPECT_EQ(engine::TweenService::Instance().Count(), 0u);
}

TEST_F(TweenEaseTest, TheDefaultEaseIsOutQuad) {
    engine::GameObject* host = Make("host");
    float value = 0.0f;
    Tween::Float(
        *host, [&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f);
    // OutQuad is 0.75 at half time, and 0.75 * 8 = 6; a linear tween would give 4.
    Steps(8);  // half way
    EXPECT_NEAR(value, 6.0f, 1e-5f);
}

}  // namespace
}  // namespace tweentest

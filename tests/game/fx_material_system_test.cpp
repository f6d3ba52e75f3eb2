/*
 * Checks that the warning material fades out and in as frames are run by hand at 1/60 second each.
 * Init copies the shared material and starts a tween on the copy; the tests then advance frames
 * and read the copy's alpha and the tween count. The systems involved are singletons, so each test
 * calls Init itself and the base fixture's TearDown destroys or clears them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"
#include "fx_presentation_fixture.h"
#include "game/system/MaterialSystem.h"

namespace Tezmo::presentationtest {
namespace {

constexpr float kAlphaTolerance = 1e-3f;
// Each half of the pulse starts in the frame after the previous one ended, so later cycles
// lag by a frame per half.
constexpr float kLaterCycleTolerance = 1e-2f;

class MaterialSystemTest : public PresentationTest {
protected:
    static MaterialSystem& Materials() { return MaterialSystem::Instance(); }
    static float Alpha(const engine::Material& material) { return material.color().a; }
    // One half, from opaque to clear or back, takes a second, which is 60 frames: two halves run
    // 120 frames and end near full opacity.
    void RunHalfPulses(int halves) { Frames(60 * halves); }
};

TEST_F(MaterialSystemTest, InitMakesAPrivateCopyOfTheWarningMaterial) {
    Materials().Init();
    const auto shared = engine::MaterialLibrary::Instance().Load("Material/atk");
    const auto& copy = Materials().AtkWarting();
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shared);
    EXPECT_EQ(copy->name(), shared->name() + " (Instance)");
    EXPECT_FLOAT_EQ(copy->color().r, shared->color().r);
    EXPECT_FLOAT_EQ(Alpha(*copy), 1.0f);

    // After this half the copy is transparent, so a colour still shared with the original would
    // show in the next check.
    RunHalfPulses(1);
    EXPECT_FLOAT_EQ(Alpha(*shared), 1.0f);  // the original is never touched
}

TEST_F(MaterialSystemTest, OpacityReachesZeroAfterOneSecondAndOneAfterTwo) {
    Materials().Init();
    const auto material = Materials().AtkWarting();
    ASSERT_NE(material, nullptr);

    Frames(30);
    EXPECT_GT(Alpha(*material), 0.0f);
    EXPECT_LT(Alpha(*material), 1.0f);
    Frames(30);
    EXPECT_NEAR(Alpha(*material), 0.0f, kAlphaTolerance);
    RunHalfPulses(1);
    EXPECT_NEAR(Alpha(*material), 1.0f, kAlphaTolerance);
    RunHalfPulses(1);
    EXPECT_NEAR(Alpha(*material), 0.0f, kLaterCycleTolerance);
}

TEST_F(MaterialSystemTest, ThePulseIsOneTweenAtATime) {
    Materials().Init();
    for (int half = 0; half < 6; ++half) {
        // Counting at the end of a half catches a finished tween left behind when the next one
        // starts.
        RunHalfPulses(1);
        EXPECT_EQ(engine::TweenService::Instance().Count(), 1u);
    }
}

TEST_F(MaterialSystemTest, ThePulseStopsWhenTheMaterialIsReleased) {
    Materials().Init();
    // Held by value, so the material outlives the system's own pointer, which is null after
    // OnRelease.
    const std::shared_ptr<engine::Material> kept = Materials().AtkWarting();
    Frames(30);
    const float alpha = Alpha(*kept);

    Materials().OnRelease();
    EXPECT_EQ(Materials().AtkWarting(), nullptr);
    EXPECT_FALSE(engine::Tween::IsTweening(*kept));
    RunHalfPulses(3);
    EXPECT_FLOAT_EQ(Alpha(*kept), alpha);
    EXPECT_EQ(engine::TweenService::Instance().Count(), 0u);
}

TEST_F(MaterialSystemTest, ASecondInitPulsesANewCopyAndStopsTheOldOne) {
    Materials().Init();
    const std::shared_ptr<engine::Material> first = Materials().AtkWarting();
    // Leaves the first copy mid-fade, so an alpha of exactly 1 on the second shows that its pulse
    // starts afresh.
    Frames(30);

    Materials().Init();
    const std::shared_ptr<engine::Material> second = Materials().AtkWarting();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(engine::Tween::IsTweening(*first));
    EXPECT_TRUE(engine::Tween::IsTweening(*second));
    EXPECT_FLOAT_EQ(Alpha(*second), 1.0f);
    RunHalfPulses(1);
    EXPECT_NEAR(Alpha(*second), 0.0f, kAlphaTolerance);
    EXPECT_EQ(engine::TweenService::Instance().Count(), 1u);
}

TEST_F(MaterialSystemTest, ThePulseRunsOnGameTime) {
    Materials().Init();
    const auto material = Materials().AtkWarting();
    Frames(10);
    const float alpha = Alpha(*material);
    // TearDown sets the scale back to 1, so the stopped clock does not reach the next test.
    engine::Time::SetTimeScale(0.0f);
    RunHalfPulses(2);
    EXPECT_FLOAT_EQ(Alpha(*material), alpha);
}

}  // namespace
}  // namespace Tezmo::presentationtest

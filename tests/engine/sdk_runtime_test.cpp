/*
 * Checks that an installed ad runtime is the one Instance returns, with its own settings, and that
 * Shutdown throws it away. The runtime is shared by the whole process, so the test ends with a
 * second Shutdown.
 */
#include <gtest/gtest.h>

#include "sdk/sim/AdRuntime.h"
#include "sdk_recorder.h"

using sdk::sim::AdRuntime;

TEST(SdkRuntime, InstalledRuntimeIsTheProcessWideOne) {
    auto settings = sdk_test::FastSettings();
    settings.presentation.autoClose = true;
    settings.taptap.rewardVideo.noFill = true;
    AdRuntime& runtime = AdRuntime::Install(settings);
    EXPECT_EQ(&AdRuntime::Instance(), &runtime);
    EXPECT_TRUE(runtime.Settings().taptap.rewardVideo.noFill);
    EXPECT_FALSE(runtime.Identifiers().GetOAID());
    // The null controller is accepted: the SDK must still finish initialising without one.
    runtime.TapAd().Init(sdk::taptap::TapAdConfig{}, nullptr);
    ASSERT_TRUE(runtime.TapAd().WaitIdle(sdk_test::kWait));
    EXPECT_TRUE(runtime.TapAd().IsInited());
    EXPECT_NE(runtime.TapAd().WorkerThreadId(), runtime.Mediation().WorkerThreadId());
    AdRuntime::Shutdown();
    AdRuntime& fresh = AdRuntime::Instance();  // made again from the shipped settings
    EXPECT_FALSE(fresh.Settings().taptap.rewardVideo.noFill);
    EXPECT_FALSE(fresh.TapAd().IsInited());
    AdRuntime::Shutdown();
}

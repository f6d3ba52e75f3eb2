/*
 * Checks that pulses count in every state: one before Start, two after it and one after Stop.
 * HasDevice is not checked while started, so hardware cannot change the result.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"

namespace {

TEST(BackendHaptics, CountsEveryPulseWithOrWithoutADevice) {
    engine::Haptics haptics;
    EXPECT_FALSE(haptics.HasDevice());
    haptics.LightPulse();
    haptics.Start();
    haptics.Start();  // twice is harmless
    haptics.LightPulse();
    haptics.LightPulse();
    EXPECT_EQ(haptics.PulseCount(), 3u);
    haptics.Stop();
    EXPECT_FALSE(haptics.HasDevice());
    haptics.LightPulse();
    EXPECT_EQ(haptics.PulseCount(), 4u);
    haptics.Stop();  // stopping a stopped one is harmless
}

}  // namespace

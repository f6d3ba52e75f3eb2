/*
 * Registering the bridge on desktop must leave it unavailable, with the identifier getters
 * answering nullopt instead of failing or inventing values.
 */
#include <gtest/gtest.h>

#include "sdk/android/IdentifierBridge.h"

TEST(SdkIdentifierBridge, DesktopHasNoDeviceIdentifiers) {
    sdk::android::IdentifierBridge bridge;
    bridge.Register();
    EXPECT_FALSE(bridge.IsAvailable());
    EXPECT_EQ(bridge.GetOAID(), std::nullopt);
    EXPECT_EQ(bridge.GetIMEI(), std::nullopt);
    EXPECT_EQ(bridge.GetClientId(), std::nullopt);
    EXPECT_EQ(bridge.GetGUID(), std::nullopt);
}

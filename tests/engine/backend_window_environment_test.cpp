#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "environment_value.h"

namespace {

using engine_test::EnvironmentValue;

// The window starts without an input method, but programs the game opens later (the browser)
// must still get the player's own settings.
TEST(BackendWindowEnvironment, OpeningTheWindowLeavesTheInputMethodSettingsAlone) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    ::setenv("XMODIFIERS", "@im=player", 1);
    ::unsetenv("XCOMPOSEFILE");
    auto backend = engine::CreateBackend({.headless = false, .title = "Tezmo test"});
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(EnvironmentValue("XMODIFIERS"), "@im=player");
    EXPECT_EQ(EnvironmentValue("XCOMPOSEFILE"), std::nullopt);
    backend.reset();
    ::unsetenv("XMODIFIERS");
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScopedEnvironment.h"
#include "environment_value.h"

namespace {

using engine_test::EnvironmentValue;

TEST(PlatformScopedEnvironment, PutsEveryVariableBackAsItWas) {
    ::setenv("TEZMO_TEST_SET", "before", 1);
    ::unsetenv("TEZMO_TEST_UNSET");
    {
        engine::ScopedEnvironment environment;
        EXPECT_TRUE(environment.Set("TEZMO_TEST_SET", "during"));
        EXPECT_TRUE(environment.Set("TEZMO_TEST_UNSET", "during"));
        // A second change of the same name still restores the value from before the first.
        EXPECT_TRUE(environment.Set("TEZMO_TEST_SET", "again"));
        EXPECT_EQ(EnvironmentValue("TEZMO_TEST_SET"), "again");
        EXPECT_EQ(EnvironmentValue("TEZMO_TEST_UNSET"), "during");
    }
    EXPECT_EQ(EnvironmentValue("TEZMO_TEST_SET"), "before");
    EXPECT_EQ(EnvironmentValue("TEZMO_TEST_UNSET"), std::nullopt);
    ::unsetenv("TEZMO_TEST_SET");
}

TEST(PlatformScopedEnvironment, RefusesNamesTheEnvironmentCannotHold) {
    for (const char* name : {"", "A=B"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        engine::ScopedEnvironment environment;
        EXPECT_FALSE(environment.Set(name, "x"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "environment: cannot set"));
    }
    EXPECT_EQ(EnvironmentValue("A"), std::nullopt);
}

TEST(PlatformPaths, CacheDirectoryFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/xdg-cache", "/home/player", "/tmp/xdg-cache/tezmo"},
        {"", "/home/player", "/home/player/.cache/tezmo"},
        {std::nullopt, "/home/player", "/home/player/.cache/tezmo"},
        {"relative/cache", "/home/player", "/home/player/.cache/tezmo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        engine::ScopedEnvironment environment;
        if (c.xdg) {
            environment.Set("XDG_CACHE_HOME", *c.xdg);
        } else {
            environment.Set("XDG_CACHE_HOME", "unset below");
            ::unsetenv("XDG_CACHE_HOME");
        }
        environment.Set("HOME", *c.home);
        EXPECT_EQ(engine::Paths::CacheDirectory(), std::filesystem::path(c.expected));
    }
}

}  // namespace

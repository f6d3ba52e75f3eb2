/*
 * Checks which addresses count as openable. Refused ones go through both IsOpenableUrl and OpenUrl
 * and must leave a warning, while accepted ones go only to IsOpenableUrl, so OpenUrl is not called
 * with an address meant to open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"

namespace {

class BackendOpenUrlRefusedTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BackendOpenUrlRefusedTest, NeverReachesTheBrowser) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::IsOpenableUrl(GetParam()));
    EXPECT_FALSE(engine::OpenUrl(GetParam()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
}

INSTANTIATE_TEST_SUITE_P(Urls, BackendOpenUrlRefusedTest,
                         ::testing::Values("", "http://example.com/privacy", "ftp://example.com",
                                           "file:///etc/passwd", "javascript:alert(1)", "https://",
                                           "https:///path", "https://-n/option",
                                           "https://exa mple.com", "https://example.com/\nrm",
                                           "example.com", " https://example.com",
                                           "HTTPS://EXAMPLE.COM",
                                           std::string("https://exam\0ple.com", 20)));

TEST(BackendOpenUrl, AcceptsWellFormedHttpsAddresses) {
    for (const char* url : {"https://example.com", "https://example.com/privacy.html",
                            "https://www.example.com:8443/a/b?x=1&y=2#top"}) {
        EXPECT_TRUE(engine::IsOpenableUrl(url)) << url;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "sdk/sim/AdSettings.h"

using engine::LogLevel;
using sdk::sim::AdSettings;

// Gives members values that are easy to tell apart, so a value read into the wrong field shows up.
// The counts of zero also prove that each name in the document is known to the parser.
TEST(SdkSettings, FullDocumentIsRead) {
    engine::LogCapture log;
    const auto settings = AdSettings::Parse(R"({
        "presentation": {"videoSeconds": 3, "closableAfterSeconds": 1.5, "validShowSeconds": 0.5,
                         "autoClose": true},
        "taptap": {"initDelayMs": 7, "initFails": true, "uploadFails": true,
                   "rewardVideo": {"loadDelayMs": [10, 20], "noFill": true, "loadError": true,
                                   "renderError": true, "closeBeforeReward": true,
                                   "unverifiedReward": true, "deliverTwice": "OnRewardVerify",
                                   "delayCallback": "OnAdShow", "delaySeconds": 13},
                   "banner": {"loadDelayMs": 4}},
        "mediation": {"banner": {"deliverTwice": "OnAdShow", "delayCallback": "OnSelected"}}
    })",
                                            "test");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_DOUBLE_EQ(settings.presentation.videoSeconds, 3.0);
    EXPECT_DOUBLE_EQ(settings.presentation.closableAfterSeconds, 1.5);
    EXPECT_DOUBLE_EQ(settings.presentation.validShowSeconds, 0.5);
    EXPECT_TRUE(settings.presentation.autoClose);
    const auto& tap = settings.taptap;
    EXPECT_EQ(tap.initDelayMs, 7);
    EXPECT_TRUE(tap.initFails);
    EXPECT_TRUE(tap.uploadFails);
    EXPECT_EQ(tap.rewardVideo.loadDelayMinMs, 10);
    EXPECT_EQ(tap.rewardVideo.loadDelayMaxMs, 20);
    EXPECT_TRUE(tap.rewardVideo.noFill && tap.rewardVideo.loadError && tap.rewardVideo.renderError);
    EXPECT_TRUE(tap.rewardVideo.closeBeforeReward && tap.rewardVideo.unverifiedReward);
    EXPECT_EQ(tap.rewardVideo.deliverTwice, "OnRewardVerify");
    EXPECT_EQ(tap.rewardVideo.delayCallback, "OnAdShow");
    EXPECT_DOUBLE_EQ(tap.rewardVideo.delaySeconds, 13.0);
    // A single number sets both ends of the range: 4 becomes 4 to 4, where the pair [10, 20] above
    // became 10 to 20.
    EXPECT_EQ(tap.banner.loadDelayMinMs, 4);
    EXPECT_EQ(tap.banner.loadDelayMaxMs, 4);
    EXPECT_EQ(settings.mediation.banner.deliverTwice, "OnAdShow");
    EXPECT_EQ(settings.mediation.banner.delayCallback, "OnSelected");
    // The document has no rewardVideo under mediation, so the default stays, untouched by the
    // taptap values.
    EXPECT_FALSE(settings.mediation.rewardVideo.noFill);
}

// Pins values that other tests lean on: the runtime test expects noFill to be off again once the
// runtime is rebuilt from these settings.
TEST(SdkSettings, ShippedFileIsValid) {
    engine::LogCapture log;
    const auto settings = AdSettings::LoadDefault();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_FALSE(settings.taptap.rewardVideo.noFill);
    EXPECT_DOUBLE_EQ(settings.presentation.videoSeconds, 5.0);
}

// One faulty document and the text its error must contain.
struct BadCase {
    const char* json;
    const char* logged;  // part of the error line
};

class SdkSettingsErrors : public ::testing::TestWithParam<BadCase> {};

// The second argument of Parse is only a label for messages, so the error has to name it. The
// fields are compared with a default-constructed AdSettings rather than fixed numbers, so a
// changed default does not break the test.
TEST_P(SdkSettingsErrors, AreLoggedAndKeepTheDefault) {
    engine::LogCapture log;
    const auto settings = AdSettings::Parse(GetParam().json, "bad.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json")) << GetParam().json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged)) << GetParam().json;
    const AdSettings defaults;
    EXPECT_EQ(settings.taptap.rewardVideo.loadDelayMinMs,
              defaults.taptap.rewardVideo.loadDelayMinMs);
    EXPECT_EQ(settings.taptap.rewardVideo.deliverTwice, "");
    EXPECT_FALSE(settings.taptap.rewardVideo.noFill);
    EXPECT_EQ(settings.mediation.initDelayMs, defaults.mediation.initDelayMs);
    EXPECT_DOUBLE_EQ(settings.presentation.videoSeconds, defaults.presentation.videoSeconds);
}

// The cases go from broken syntax through wrong types for the root and a section down to single
// members. [20, 10] has valid numbers but its minimum is above its maximum, and 1.5 is refused
// because the delay is a whole number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkSettingsErrors,
    ::testing::Values(BadCase{"{ not json", "not valid JSON"},
                      BadCase{"[1, 2]", "must be an object"},
                      BadCase{R"({"taptap": 3})", "taptap must be an object"},
                      BadCase{R"({"taptap": {"rewardVideo": {"noFill": "yes"}}})",
                              "taptap.rewardVideo.noFill must be true or false"},
                      BadCase{R"({"taptap": {"rewardVideo": {"loadDelayMs": -5}}})",
                              "taptap.rewardVideo.loadDelayMs"},
                      BadCase{R"({"taptap": {"rewardVideo": {"loadDelayMs": [20, 10]}}})",
                              "taptap.rewardVideo.loadDelayMs"},
                      BadCase{R"({"taptap": {"rewardVideo": {"deliverTwice": "OnRewardArrived"}}})",
                              "names no callback of this ad"},
                      BadCase{R"({"taptap": {"rewardVideo": {"delayCallback": 7}}})",
                              "taptap.rewardVideo.delayCallback must be a callback name"},
                      BadCase{R"({"mediation": {"initDelayMs": 1.5}})", "mediation.initDelayMs"},
                      BadCase{R"({"presentation": {"videoSeconds": -1}})",
                              "presentation.videoSeconds"}));

// The number 1 is not taken as true, so noFill stays false, while loadError in the same object is
// still read.
TEST(SdkSettings, OtherMembersStillApplyBesideABadOne) {
    engine::LogCapture log;
    const auto settings = AdSettings::Parse(
        R"({"taptap": {"rewardVideo": {"noFill": 1, "loadError": true}}})", "mixed.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "noFill"));
    EXPECT_FALSE(settings.taptap.rewardVideo.noFill);
    EXPECT_TRUE(settings.taptap.rewardVideo.loadError);
}

// Member names are case-sensitive: nofill is not noFill. The warning gives the full path, which
// leads straight to a typing mistake in a nested section.
TEST(SdkSettings, UnknownMembersAreWarnedAbout) {
    engine::LogCapture log;
    AdSettings::Parse(R"({"taptap": {"rewardVideo": {"nofill": true}}, "extra": 1})", "typo.json");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "taptap.rewardVideo.nofill"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "extra"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(SdkSettings, ProblemsGoToTheCallerInsteadOfTheLogWhenAsked) {
    engine::LogCapture log;
    std::vector<std::string> problems;
    const auto settings = AdSettings::Parse(
        R"({"taptap": {"rewardVideo": {"noFill": 1, "loadError": true}}, "mediation": 2})",
        "given.json", &problems);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "given.json: taptap.rewardVideo.noFill must be true or false",
                            "given.json: mediation must be an object"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(settings.taptap.rewardVideo.loadError);

    problems.clear();
    AdSettings::Parse("{ not json", "given.json", &problems);
    EXPECT_EQ(problems, std::vector<std::string>{"given.json: not valid JSON"});
    problems.clear();
    AdSettings::LoadFile("/nonexistent/ads-config.json", &problems);
    EXPECT_EQ(problems, std::vector<std::string>{"/nonexistent/ads-config.json: cannot be read"});
    problems.clear();
    AdSettings::Parse(R"({"taptap": {"initFails": true}})", "given.json", &problems);
    EXPECT_TRUE(problems.empty());
}

// A file that cannot be opened is logged with its path and answered with defaults.
TEST(SdkSettings, MissingFileGivesDefaults) {
    engine::LogCapture log;
    const auto settings = AdSettings::LoadFile("/nonexistent/ads-config.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/ads-config.json"));
    EXPECT_EQ(settings.taptap.initDelayMs, AdSettings{}.taptap.initDelayMs);
}

TEST(SdkSettings, FileGivenByTheHostIsRead) {
    const auto file = std::filesystem::temp_directory_path() / "sdk_settings_test_ads.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFile opens it.
    std::ofstream(file) << R"({"mediation": {"rewardVideo": {"unverifiedReward": true}}})";
    const auto settings = AdSettings::LoadFile(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(settings.mediation.rewardVideo.unverifiedReward);
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AdTestKit.h"
#include "engine/platform/Log.h"

namespace Tezmo::ads_test {
namespace {

class AdPositionIDTest : public ::testing::Test {
protected:
    void SetUp() override { AdPositionID::Configure(TestAccounts()); }
    // The lookups are static and their slots outlive a test, so they are cleared for the tests
    // that follow.
    void TearDown() override { AdPositionID::Reset(); }
};

struct Placement {
    std::string name;
    int32_t taptap;
    std::string gromore;
};

TEST_F(AdPositionIDTest, EveryPlacementFindsItsSlotInBothNetworks) {
    const std::vector<Placement> placements = {
        {"SkipLevel", 1000001, "900000001"},        {"AddGold", 1000002, "900000002"},
        {"ReliveHero", 1000003, "900000003"},       {"DoubleGold", 1000004, "900000004"},
        {"Banner_Setting", 1000011, "900000011"},   {"Banner_BattleResult", 1000012, "900000012"},
        {"Banner_SkipLevel", 1000013, "900000013"}, {"Banner_ReliveHero", 1000014, "900000014"},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(AdPositionID::TapTapGetPositionId(p.name), p.taptap);
        EXPECT_EQ(AdPositionID::GroMoreGetPositionId(p.name), p.gromore);
    }
    EXPECT_STREQ(AdPositionID::SPACE_RREWARD_DOUBLEGOLD, "DoubleGold");
    EXPECT_STREQ(AdPositionID::SPACE_BANNER_BATTLERESULT, "Banner_BattleResult");
}

TEST_F(AdPositionIDTest, OtherNamesFindNoSlot) {
    // Matching is exact: other case, a trailing space, a mere prefix and a longer name all miss. A
    // miss gives 0 for TapTap and an empty string for GroMore.
    for (const std::string name :
         {"banner_setting", "BANNER_SETTING", "Banner_Setting ", "", "Skip", "SkipLevelX"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AdPositionID::TapTapGetPositionId(name), 0);
        EXPECT_EQ(AdPositionID::GroMoreGetPositionId(name), "");
    }
}

TEST(AdAccountsTest, TheShippedFileHasEverySlotAndNoSecret) {
    engine::LogCapture log;
    const AdAccounts accounts = AdAccounts::LoadFile(AdAccounts::DefaultPath());
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
    // Both secrets must stay empty in the shipped file; ApplyEnvironment can supply them at run
    // time.
    EXPECT_TRUE(accounts.TAPTAP_MEDIA_KEY.empty());
    EXPECT_TRUE(accounts.TAPTAP_CLIENT_TOKEN.empty());
    EXPECT_GE(accounts.TAPTAP_MEDIA_ID, 1000000);
    EXPECT_LE(accounts.TAPTAP_MEDIA_ID, 9999999);
    EXPECT_EQ(accounts.TAPTAP_CLIENT_ID.size(), 18u);
    EXPECT_EQ(accounts.GROMORE_APP_ID.size(), 7u);
    for (const auto* code : {&accounts.GROMORE_REWARD_SKIPLEVEL, &accounts.GROMORE_BANNER_SETTING,
                             &accounts.GROMORE_BANNER_RELIVEHERO})
        EXPECT_EQ(code->size(), 9u);
    EXPECT_NE(accounts.TAPTAP_REWARD_DOUBLEGOLD, 0);
    EXPECT_NE(accounts.TAPTAP_BANNER_RELIVEHERO, 0);
}

TEST(AdAccountsTest, ANumberBeyondTheMembersRangeKeepsTheDefault) {
    engine::LogCapture log;
    const AdAccounts accounts = AdAccounts::Parse(
        R"({"TAPTAP_REWARD_ADDGOLD": 4294967297, "TAPTAP_BANNER_SETTING": -2147483649,
            "TAPTAP_MEDIA_ID": 18446744073709551615, "TAPTAP_REWARD_SKIPLEVEL": 2147483647})",
        "case");
    EXPECT_EQ(accounts.TAPTAP_REWARD_ADDGOLD, 0);
    EXPECT_EQ(accounts.TAPTAP_BANNER_SETTING, 0);
    EXPECT_EQ(accounts.TAPTAP_MEDIA_ID, 0);
    EXPECT_EQ(accounts.TAPTAP_REWARD_SKIPLEVEL, 2147483647);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "'TAPTAP_REWARD_ADDGOLD' has the wrong kind"));
}

TEST(AdAccountsTest, BadMembersKeepTheirDefaultsAndAreLoggedWithoutValues) {
    engine::LogCapture log;
    // A string where a number belongs, a number where a string belongs and an unknown name stand
    // beside one good member, to show that each is judged alone: GROMORE_APP_ID is still read.
    const AdAccounts accounts = AdAccounts::Parse(
        R"({"TAPTAP_MEDIA_ID": "SECRET-LOOKING", "TAPTAP_MEDIA_KEY": 12, "NOPE": "x",
            "GROMORE_APP_ID": "5000001"})",
        "case");
    EXPECT_EQ(accounts.TAPTAP_MEDIA_ID, 0);
    EXPECT_TRUE(accounts.TAPTAP_MEDIA_KEY.empty());
    EXPECT_EQ(accounts.GROMORE_APP_ID, "5000001");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'TAPTAP_MEDIA_ID' has the wrong kind"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown member 'NOPE'"));
    for (const auto& record : log.Records())
        EXPECT_EQ(record.message.find("SECRET-LOOKING"), std::string::npos);

    // Text that does not parse at all gives default accounts and an error naming the source.
    const AdAccounts broken = AdAccounts::Parse("{not json", "broken");
    EXPECT_EQ(broken.TAPTAP_MEDIA_ID, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ad accounts 'broken'"));
}

TEST(AdAccountsTest, SecretsFromTheEnvironmentReplaceTheFile) {
    AdAccounts accounts = AdAccounts::Parse(R"({"TAPTAP_MEDIA_KEY": "from-file"})", "case");
    ::setenv(AdAccounts::ClientTokenVariable, "token-from-env", 1);
    ::setenv(AdAccounts::MediaKeyVariable, "", 1);
    // The variables are needed only for this call and are removed right after it, so later tests
    // in the process do not see them.
    accounts.ApplyEnvironment();
    ::unsetenv(AdAccounts::ClientTokenVariable);
    ::unsetenv(AdAccounts::MediaKeyVariable);
    EXPECT_EQ(accounts.TAPTAP_MEDIA_KEY, "from-file") << "an empty variable changes nothing";
    EXPECT_EQ(accounts.TAPTAP_CLIENT_TOKEN, "token-from-env");
}

TEST(AdServiceRulesTest, OddCountersChooseMediation) {
    EXPECT_TRUE(TzSDKManager::UsesMediation(1));
    EXPECT_FALSE(TzSDKManager::UsesMediation(2));
    EXPECT_TRUE(TzSDKManager::UsesMediation(3));
    EXPECT_FALSE(TzSDKManager::UsesMediation(0));
    // In C++ -1 % 2 is -1, so a rule written as n % 2 == 1 would fail here, while n % 2 != 0
    // holds.
    EXPECT_TRUE(TzSDKManager::UsesMediation(-1));
}

}  // namespace
}  // namespace Tezmo::ads_test

/*
 * Checks how the ad identifiers are made and stored, and that the user id and the ad accounts'
 * secrets stay out of the log. The first fixture opens the preferences in a temporary directory of
 * its own for each test, so no stored id carries over from one test to the next. The second feeds
 * secrets in through environment variables, runs two rewarded videos and a banner, and then
 * searches the captured log lines for them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "AdTestKit.h"
#include "advertise/AdGetID.h"
#include "engine/platform/Log.h"

namespace Tezmo::ads_test {
namespace {

bool IsLowerHex32(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class AdGetIDTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Open(_dir.Path()); }
    engine::testing::TempDirectory _dir;
};

TEST_F(AdGetIDTest, TheUserIdIsMadeOnceAndThenKept) {
    const std::string first = AdGetID::GetUserID();
    EXPECT_TRUE(IsLowerHex32(first)) << first;
    EXPECT_EQ(engine::PlayerPrefs::GetString("GetUserID"), first);
    EXPECT_EQ(AdGetID::GetUserID(), first);

    // Opening the same directory again brings back what was stored there; an id made anew on each
    // start would differ from first.
    engine::PlayerPrefs::Open(_dir.Path());  // the next start
    EXPECT_EQ(AdGetID::GetUserID(), first);
}

TEST_F(AdGetIDTest, FreshIdsDifferAndUseAllDigits) {
    std::set<std::string> ids;
    std::set<char> digits;
    // 64 ids of 32 digits give 2048 draws, so a fair generator practically never misses one of the
    // 16 digits, and a repeated id would leave the set smaller than 64.
    for (int i = 0; i < 64; ++i) {
        const std::string id = AdGetID::MakeRandomId();
        ASSERT_TRUE(IsLowerHex32(id));
        ids.insert(id);
        digits.insert(id.begin(), id.end());
    }
    EXPECT_EQ(ids.size(), 64u);
    EXPECT_EQ(digits.size(), 16u);
}

TEST_F(AdGetIDTest, OnTheDesktopDeviceIdentifiersAreNoneAndNothingIsStoredOrLogged) {
    engine::LogCapture log;
    EXPECT_EQ(AdGetID::GetOAID(), std::nullopt);
    EXPECT_EQ(AdGetID::GetIMEI(), std::nullopt);
    EXPECT_EQ(AdGetID::GetClientID(), std::nullopt);
    EXPECT_EQ(AdGetID::GetGUID(), std::nullopt);
    for (const char* key : {"GetOAID", "GetIMEI", "GetClientID", "GetGUID"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(AdGetID::jo, nullptr);
    for (const auto& record : log.Records())
        EXPECT_EQ(record.message.find("OAID"), std::string::npos) << record.message;
}

TEST_F(AdGetIDTest, AStoredIdentifierIsReadFromThePreferencesWithoutTheBridge) {
    engine::PlayerPrefs::SetString("GetOAID", "stored-oaid");
    // A stored empty string still counts as an answer: the result below is an optional holding "",
    // not nullopt.
    engine::PlayerPrefs::SetString("GetIMEI", "");
    EXPECT_EQ(AdGetID::GetOAID(), std::optional<std::string>("stored-oaid"));
    EXPECT_EQ(AdGetID::GetIMEI(), std::optional<std::string>(""));
}

// Keys, tokens, the user id and the network's transaction ids never reach the log in the clear.
class AdSecretsTest : public AdServiceTest {
protected:
    void SetUp() override {
        ::setenv(AdAccounts::MediaKeyVariable, "ENV-MEDIA-KEY-abcdef0123456789", 1);
        ::setenv(AdAccounts::ClientTokenVariable, "ENV-CLIENT-TOKEN-abcdef0123456789", 1);
        AdServiceTest::SetUp();
    }
    void TearDown() override {
        AdServiceTest::TearDown();
        ::unsetenv(AdAccounts::MediaKeyVariable);
        ::unsetenv(AdAccounts::ClientTokenVariable);
    }
};

TEST_F(AdSecretsTest, NoSecretOrIdIsLoggedInTheClear) {
    IdleLog log;
    AdAccounts accounts = TestAccounts();
    // SetUp has put both variables in place by now, so their values are in the accounts before the
    // service starts.
    accounts.ApplyEnvironment();
    AdPositionID::Configure(accounts);
    Service().userid = AdGetID::GetUserID();
    StartService();
    // The counter starts at 1, which is odd and picks mediation; the reward paid raises it to 2,
    // so the next request goes to TapTap.
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_ADDGOLD);  // mediation
    Settle(90);
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_ADDGOLD);  // taptap
    Settle(90);
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    Settle(60);
    ASSERT_EQ(_issued.size(), 2u);
    // Shows that the token really reached the SDK; otherwise its absence from the log would prove
    // nothing.
    EXPECT_EQ(Runtime().TapTap().Options()->clientToken, "ENV-CLIENT-TOKEN-abcdef0123456789");

    const std::vector<std::string> secrets = {"ENV-MEDIA-KEY-abcdef0123456789",
                                              "ENV-CLIENT-TOKEN-abcdef0123456789", Service().userid,
                                              "simtx-"};
    // With no records the loop below would pass without checking a line.
    ASSERT_FALSE(log.Records().empty());
    for (const auto& record : log.Records()) {
        for (const auto& secret : secrets)
            EXPECT_EQ(record.message.find(secret), std::string::npos) << record.message;
    }
    EXPECT_TRUE(log.Contains("OnRewardArrived verify:true rewardType:0"));
}

}  // namespace
}  // namespace Tezmo::ads_test

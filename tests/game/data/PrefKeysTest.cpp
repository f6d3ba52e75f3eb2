#include "data/PrefKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/GamePrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/TempDirectory.h"

namespace Tezmo {
namespace {

struct IntCase {
    PrefKeys::IntKey key;
    std::string name;
    int defaultValue;
};

const std::vector<IntCase> kIntKeys = {
    {PrefKeys::First, "First", 0},
    {PrefKeys::MusicEnabled, "music_enabled", 1},
    {PrefKeys::SoundEnabled, "sound_enabled", 1},
    {PrefKeys::Shock, "shock", 1},
    {PrefKeys::GetRewardVideoCount, "GetRewardVideoCount", 1},
    {PrefKeys::GetBannerCount, "GetBannerCount", 1},
    {PrefKeys::LanguageChosen, "language_chosen", 0},
    {PrefKeys::GameSpeedPercent, "game_speed", 100},
};

const std::vector<std::pair<PrefKeys::StringKey, std::string>> kStringKeys = {
    {PrefKeys::Save, "save"},           {PrefKeys::SaveCorrupt, "save.corrupt"},
    {PrefKeys::GetUserID, "GetUserID"}, {PrefKeys::GetOAID, "GetOAID"},
    {PrefKeys::GetIMEI, "GetIMEI"},     {PrefKeys::GetClientID, "GetClientID"},
    {PrefKeys::GetGUID, "GetGUID"},
};

class PrefKeysTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Open(_dir.Path()); }

    engine::testing::TempDirectory _dir;
};

TEST_F(PrefKeysTest, IntKeysHaveTheirNamesAndDefaults) {
    for (const IntCase& c : kIntKeys) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_FALSE(GamePrefs::Has(c.key));
        EXPECT_EQ(GamePrefs::Get(c.key), c.defaultValue);
        // Default plus 5, for example 1 becoming 6, can never be mistaken for the default when it
        // is read back.
        ASSERT_TRUE(GamePrefs::Set(c.key, c.defaultValue + 5));
        EXPECT_TRUE(GamePrefs::Has(c.key));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.name), c.defaultValue + 5);
    }
}

TEST_F(PrefKeysTest, StringKeysAreEmptyWhileAbsent) {
    for (const auto& [key, name] : kStringKeys) {
        SCOPED_TRACE(name);
        EXPECT_EQ(key.name, name);
        EXPECT_EQ(GamePrefs::Get(key), "");
        ASSERT_TRUE(GamePrefs::Set(key, "value of " + name));
        EXPECT_EQ(engine::PlayerPrefs::GetString(name), "value of " + name);
    }
}

TEST_F(PrefKeysTest, EveryKeyIsDistinctAndDeleteAllClearsThemAll) {
    std::set<std::string> names;
    for (const IntCase& c : kIntKeys)
        names.insert(c.name);
    for (const auto& entry : kStringKeys)
        names.insert(entry.second);
    EXPECT_EQ(names.size(), kIntKeys.size() + kStringKeys.size());
    // "save", its corrupt copy, the eleven further keys, the mark of a language chosen and the
    // game speed
    EXPECT_EQ(names.size(), 15u);

    for (const IntCase& c : kIntKeys)
        GamePrefs::Set(c.key, 0);
    ASSERT_TRUE(GamePrefs::DeleteAll());
    for (const IntCase& c : kIntKeys)
        EXPECT_EQ(GamePrefs::Get(c.key), c.defaultValue);
}

}  // namespace
}  // namespace Tezmo

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GamePrefs.h"
#include "engine/platform/SystemLocales.h"
#include "kit/SystemLocale.h"
#include "third/GameLanguages.h"
#include "third/LanguageChoice.h"

namespace Tezmo {
namespace {

constexpr int kZh = GameLanguages::SimplifiedChinese;
constexpr int kEn = GameLanguages::English;
constexpr int kTc = GameLanguages::TraditionalChinese;
constexpr int kJa = GameLanguages::Japanese;

TEST(GameLanguagesFromLocale, ReadsTheLanguageAndScriptOfALocaleName) {
    const struct {
        const char* locale;
        std::optional<int> language;
    } cases[] = {
        {"zh", kZh},
        {"zh-Hans", kZh},
        {"zh-CN", kZh},
        {"zh_CN.UTF-8", kZh},
        {"zh_SG", kZh},
        {"zh-Hans-HK", kZh},  // a script named outright wins over the region
        {"zh-Hant", kTc},
        {"zh_TW", kTc},
        {"zh_TW.Big5", kTc},
        {"zh-HK", kTc},
        {"zh_MO.UTF-8", kTc},
        {"zh-Hant-CN", kTc},
        {"ZH_tw", kTc},
        {"ja", kJa},
        {"ja_JP.UTF-8", kJa},
        {"ja_JP.eucJP@mod", kJa},
        {"en", kEn},
        {"en_US.UTF-8", kEn},
        {"en-GB", kEn},
        {"fr_FR.UTF-8", std::nullopt},
        {"de", std::nullopt},
        {"ko_KR", std::nullopt},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"zhx", std::nullopt},
        {"jam", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameLanguages::FromLocale(c.locale), c.language) << c.locale;
}

TEST(GameLanguagesFirstOf, TakesTheFirstLanguageTheGameHasAndElseEnglish) {
    const struct {
        std::vector<std::string> locales;
        int language;
    } cases[] = {
        {{"ja_JP.UTF-8", "zh_CN"}, kJa},
        {{"fr", "de", "zh_TW"}, kTc},
        {{"fr_FR", "C"}, kEn},
        {{}, kEn},
        {{"", "zh"}, kZh},
        {{"en_GB", "ja"}, kEn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameLanguages::FirstOf(c.locales), c.language)
            << ::testing::PrintToString(c.locales);
    }
}

TEST(GameLanguagesFromOption, TakesTheCodesAndTheNumbers) {
    const struct {
        const char* text;
        std::optional<int> language;
    } cases[] = {
        {"zh", kZh},          {"en", kEn},          {"zh-Hant", kTc},
        {"ja", kJa},          {"0", kZh},           {"1", kEn},
        {"2", kTc},           {"3", kJa},           {"4", std::nullopt},
        {"-1", std::nullopt}, {"fr", std::nullopt}, {"", std::nullopt},
        {"EN", std::nullopt}, {"01", std::nullopt}, {"zh-TW", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameLanguages::FromOption(c.text), c.language) << c.text;
}

TEST(GameLanguages, EachNamesItselfInItsOwnLanguageAndStepsRound) {
    ASSERT_EQ(GameLanguages::All().size(), 4u);
    EXPECT_STREQ(GameLanguages::Find(kZh)->name, "简体中文");
    EXPECT_STREQ(GameLanguages::Find(kEn)->name, "English");
    EXPECT_STREQ(GameLanguages::Find(kTc)->name, "繁體中文");
    EXPECT_STREQ(GameLanguages::Find(kJa)->name, "日本語");
    EXPECT_EQ(GameLanguages::Find(4), nullptr);
    EXPECT_EQ(GameLanguages::Find(-1), nullptr);
    EXPECT_EQ(GameLanguages::Next(kZh), kEn);
    EXPECT_EQ(GameLanguages::Next(kJa), kZh);
    EXPECT_EQ(GameLanguages::Next(9), kZh);
}

TEST(SystemLocalesFromEnvironment, ReadsLanguageThenTheLocaleInForce) {
    using Vars = std::map<std::string, std::string>;
    const struct {
        Vars vars;
        std::vector<std::string> locales;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}},
        {{{"LANGUAGE", "fr:ja:en"}, {"LANG", "zh_TW"}}, {"fr", "ja", "en", "zh_TW"}},
        {{{"LANGUAGE", "::de::"}}, {"de"}},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
        // Only the first of LC_ALL, LC_MESSAGES and LANG is in force.
        {{{"LC_ALL", "zh_CN"}, {"LC_MESSAGES", "ja"}, {"LANG", "en"}}, {"zh_CN"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja"}, {"LANG", "en"}}, {"ja"}},
        {{{"LC_ALL", "C"}, {"LANG", "ja"}}, {"C"}},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.vars.find(name);
            return it == c.vars.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(engine::SystemLocales::FromEnvironment(lookup), c.locales)
            << ::testing::PrintToString(c.vars);
    }
}

// What the game starts in, from what is stored and what the system says.
TEST(LanguageChoiceAtStart, FollowsTheChoiceOnlyWhenItWasMarkedAndIsALanguage) {
    const struct {
        const char* name;
        const char* save;         // "" = no record
        std::optional<int> mark;  // "language_chosen"
        std::optional<int> forRun;
        int language;
    } cases[] = {
        {"a first start", "", std::nullopt, std::nullopt, kJa},
        {"a record from before the choice", R"({"languageId":0,"Coin":120})", std::nullopt,
         std::nullopt, kJa},
        {"a chosen language", R"({"languageId":1,"Coin":120})", 1, std::nullopt, kEn},
        {"simplified Chinese chosen", R"({"languageId":0})", 1, std::nullopt, kZh},
        {"a mark taken back", R"({"languageId":1})", 0, std::nullopt, kJa},
        {"a number that is no language", R"({"languageId":7})", 1, std::nullopt, kJa},
        {"a negative number", R"({"languageId":-1})", 1, std::nullopt, kJa},
        {"a record that cannot be read", R"({"languageId":"en"})", 1, std::nullopt, kJa},
        {"a mark without a record", "", 1, std::nullopt, kJa},
        {"the host's language for this run", R"({"languageId":1})", 1, kTc, kTc},
    };
    for (const auto& c : cases) {
        kit::SystemLocale system("", "ja_JP.UTF-8");
        if (*c.save) GamePrefs::Set(PrefKeys::Save, c.save);
        if (c.mark) GamePrefs::Set(PrefKeys::LanguageChosen, *c.mark);
        EXPECT_EQ(LanguageChoice::AtStart(c.forRun), c.language) << c.name;
    }
}

TEST(LanguageChoiceChoose, RefusesANumberThatIsNoLanguageAndStoresNothing) {
    kit::SystemLocale system("", "ja_JP.UTF-8");
    for (const int id : {4, -1, 99}) {
        EXPECT_FALSE(LanguageChoice::Choose(id)) << id;
        EXPECT_FALSE(GamePrefs::Has(PrefKeys::LanguageChosen)) << id;
        EXPECT_FALSE(GamePrefs::Has(PrefKeys::Save)) << id;
    }
}

}  // namespace
}  // namespace Tezmo

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/HeroDataManager.h"
#include "config/HeroSkillDataManager.h"
#include "config/LanguageDataManager.h"
#include "config/LevelDataManager.h"
#include "config/MonsterDataManager.h"
#include "config/UpgradeDataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "third/Table/TableResources.h"
#include "third/TzTools.h"

namespace {

using namespace Framework::Scripts::Table::Data;
using engine::LogCapture;
using engine::LogLevel;
using Tezmo::TzTools;

constexpr int kHeroId = 101;
constexpr int kFreeCells = 11 * 7 - 1;  // every cell but the hero's

// The shipped tables, read fresh from the resources by the real reader.
class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Framework::Scripts::Table::TableResources::SetTablesDirectory({});
        // The capture has to exist before the managers are built and last until the counts are
        // taken, so that an error logged by either step is included.
        LogCapture log;
        heroes = new HeroDataManager();
        skills = new HeroSkillDataManager();
        texts = new LanguageDataManager();
        levels = new LevelDataManager();
        monsters = new MonsterDataManager();
        upgrades = new UpgradeDataManager();
        counts = {heroes->GetAllCount(), skills->GetAllCount(),   texts->GetAllCount(),
                  levels->GetAllCount(), monsters->GetAllCount(), upgrades->GetAllCount()};
        // Stored for a later test, because the capture ends with this function.
        loadErrors = log.Count(LogLevel::Error);
    }
    static void TearDownTestSuite() {
        delete heroes;
        delete skills;
        delete texts;
        delete levels;
        delete monsters;
        delete upgrades;
    }

    static bool HasText(int id) { return texts->GetItem(id) != nullptr; }

    // A list cell read without a single logged error.
    static std::vector<int> CleanList(const std::string& text, char separator) {
        LogCapture log;
        std::vector<int> values = TzTools::GetIntListByStr(text, separator);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << text;
        return values;
    }
    static std::vector<std::pair<int, int>> CleanPoints(const std::string& text) {
        LogCapture log;
        auto points = TzTools::GetPointListByStr(text);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << text;
        return points;
    }

    static inline HeroDataManager* heroes = nullptr;
    static inline HeroSkillDataManager* skills = nullptr;
    static inline LanguageDataManager* texts = nullptr;
    static inline LevelDataManager* levels = nullptr;
    static inline MonsterDataManager* monsters = nullptr;
    static inline UpgradeDataManager* upgrades = nullptr;
    static inline std::vector<int> counts;
    static inline size_t loadErrors = 0;
};

TEST_F(ShippedTables, AllSixLoadWithoutErrors) {
    EXPECT_EQ(loadErrors, 0u);
    // A table that loads without errors but has no rows would let the loops in the other tests
    // pass without checking anything.
    for (const int count : counts)
        EXPECT_GE(count, 1);
}

TEST_F(ShippedTables, Hero101IsComplete) {
    const HeroData* hero = heroes->GetItem(kHeroId);
    ASSERT_NE(hero, nullptr);
    EXPECT_GE(hero->Hp, 1);
    EXPECT_GT(hero->Attack, 0);
    EXPECT_GE(hero->Armor, 0);
    // The chance is a fraction from 0 to 1, and the damage is a factor that must not make a
    // critical hit weaker than a normal one.
    EXPECT_GE(hero->CritiacalStrikeChange, 0.0f);
    EXPECT_LE(hero->CritiacalStrikeChange, 1.0f);
    EXPECT_GE(hero->CritiacalStrikeDamage, 1.0f);
    EXPECT_FALSE(hero->Prefab.empty());
}

TEST_F(ShippedTables, WavesAreKeyedOneToCountAndRampUp) {
    const auto& waves = levels->GetAllItem();
    ASSERT_GE(waves.size(), 30u);
    for (size_t i = 0; i < waves.size(); ++i) {
        // The wave number must equal the row's position plus one, so the first row is wave 1 and
        // there are no gaps or repeats.
        EXPECT_EQ(waves[i].Wave, static_cast<int>(i) + 1);
        // The first wave has no predecessor to compare with.
        if (i == 0) continue;
        EXPECT_GE(waves[i].HpBounus, waves[i - 1].HpBounus) << "wave " << i + 1;
        EXPECT_GE(waves[i].AttackBonus, waves[i - 1].AttackBonus) << "wave " << i + 1;
        EXPECT_GE(waves[i].ArmorBonus, waves[i - 1].ArmorBonus) << "wave " << i + 1;
        EXPECT_GE(waves[i].GoldBonus, waves[i - 1].GoldBonus) << "wave " << i + 1;
    }
    // The loop also accepts bonuses that stay level, so a completely flat table would pass it.
    // These two lines demand real growth from the first wave to the last.
    EXPECT_GT(waves.back().HpBounus, waves.front().HpBounus);
    EXPECT_GT(waves.back().MonsterNum, waves.front().MonsterNum);
}

TEST_F(ShippedTables, WaveColoursGrowFromThreeToFive) {
    std::vector<int> active;
    for (const LevelData& wave : levels->GetAllItem()) {
        const std::vector<int> colours = CleanList(wave.ColorShow, '|');
        // The cell has five places, one for each colour, and a value above zero makes a colour
        // active. For example, 1|1|1|0|0 has three active colours.
        ASSERT_EQ(colours.size(), 5u) << "wave " << wave.Wave;
        active.push_back(static_cast<int>(
            std::count_if(colours.begin(), colours.end(), [](int c) { return c > 0; })));
        EXPECT_GE(active.back(), 2) << "wave " << wave.Wave;
    }
    EXPECT_EQ(active.front(), 3);
    EXPECT_EQ(active.back(), 5);
    // A later wave may keep the number of colours or raise it, but must not take one away.
    EXPECT_TRUE(std::is_sorted(active.begin(), active.end()));
}

TEST_F(ShippedTables, EveryWaveDrawsExistingMonstersAndFitsOnTheBoard) {
    for (const LevelData& wave : levels->GetAllItem()) {
        SCOPED_TRACE("wave " + std::to_string(wave.Wave));
        EXPECT_GE(wave.MonsterNum, 1);
        size_t largest = 0;
        for (const int id : CleanList(wave.MonsterPool, '|')) {
            const MonsterData* monster = monsters->GetItem(id);
            ASSERT_NE(monster, nullptr) << id;
            EXPECT_EQ(monster->Type, 0) << id;
            // Size lists the cells besides the anchor, so one is added: a monster with three
            // listed cells covers four.
            largest = std::max(largest, CleanPoints(monster->Size).size() + 1);
        }
        // Assumes the worst draw, in which every monster is the largest of the pool. Ten monsters
        // of two cells each would take 20 cells.
        size_t cells = largest * static_cast<size_t>(wave.MonsterNum);
        // Compares two conditions, so it fails both when a fifth wave lacks a boss and when
        // another wave has one.
        EXPECT_EQ(wave.BossNum > 0, wave.Wave % 5 == 0);
        if (wave.BossNum > 0) {
            const std::vector<int> boss = CleanList(wave.BossPool, '|');
            ASSERT_EQ(boss.size(), 1u);
            const MonsterData* monster = monsters->GetItem(boss[0]);
            ASSERT_NE(monster, nullptr);
            EXPECT_GT(monster->Type, 0);
            // The boss shares the board with the normal monsters, so its cells count towards the
            // same limit.
            cells += CleanPoints(monster->Size).size() + 1;
        }
        // Half the free board at most, so random placement always finds room quickly.
        EXPECT_LE(cells, static_cast<size_t>(kFreeCells) / 2);
    }
}

TEST_F(ShippedTables, MonstersTheCodeNamesExistWithSoundStats) {
    for (const int id : {1001, 1002, 1003, 1004, 1005, 1006, 2001}) {
        const MonsterData* monster = monsters->GetItem(id);
        ASSERT_NE(monster, nullptr) << id;
        // Type is 0 for normal monsters and above 0 for a boss; of these ids only 2001 is one.
        EXPECT_EQ(monster->Type > 0, id == 2001) << id;
    }
    bool multiCell = false;
    for (const MonsterData& monster : monsters->GetAllItem()) {
        SCOPED_TRACE("monster " + std::to_string(monster.Id));
        EXPECT_GE(monster.Hp, 1);
        EXPECT_LE(monster.Hp, 99998);
        EXPECT_GE(monster.Speed, 1);
        EXPECT_GT(monster.Gold, 0);
        EXPECT_GT(monster.Xp, 0);
        EXPECT_FALSE(monster.Prefab.empty());
        const auto footprint = CleanPoints(monster.Size);
        // A set drops repeated cells, so a smaller size than the list's reveals a duplicate.
        const std::set<std::pair<int, int>> cells(footprint.begin(), footprint.end());
        EXPECT_EQ(cells.size(), footprint.size());
        EXPECT_FALSE(cells.contains({0, 0}));  // the anchor is never listed
        multiCell = multiCell || !footprint.empty();

        const auto range = CleanPoints(monster.AttackRange);
        ASSERT_FALSE(range.empty());
        // The range must be symmetric about the monster: a row that lists (1, 2) has to list (-1,
        // -2) as well.
        const std::set<std::pair<int, int>> reach(range.begin(), range.end());
        for (const auto& [x, y] : range)
            EXPECT_TRUE(reach.contains({-x, -y})) << x << "," << y;
    }
    // At least one monster must cover more than its anchor, or the shipped data would never
    // exercise placement over several cells.
    EXPECT_TRUE(multiCell);
}

// The class each strength id maps to needs its kind in the table.
TEST_F(ShippedTables, StrengthsOneToNineteenHaveTheirKinds) {
    // Kind 1 is a prop, 2 a buff, 3 a skill and 4 a chain. The kind decides which factory method
    // is asked, and that method knows only its own ids, so a wrong kind would yield a level
    // without an effect.
    const std::map<int, int> kinds{{1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 2},  {6, 2},  {7, 3},
                                   {8, 2},  {9, 4},  {10, 4}, {11, 4}, {12, 4}, {13, 4}, {14, 3},
                                   {15, 3}, {16, 4}, {17, 2}, {18, 4}, {19, 4}};
    const auto& all = skills->GetAllItem();
    ASSERT_EQ(all.size(), kinds.size());
    for (size_t i = 0; i < all.size(); ++i) {
        // Ids follow the row order without gaps, which together with the size check means exactly
        // 1 to 19.
        EXPECT_EQ(all[i].Id, static_cast<int>(i) + 1);
        EXPECT_EQ(all[i].Type, kinds.at(all[i].Id)) << all[i].Id;
        // A strength tied to any other hero would never be offered to this one.
        EXPECT_TRUE(all[i].HeroId == -1 || all[i].HeroId == kHeroId) << all[i].Id;
    }
}

TEST_F(ShippedTables, StrengthsReferToExistingTextsAndStrengths) {
    for (const HeroSkillData& skill : skills->GetAllItem()) {
        SCOPED_TRACE("strength " + std::to_string(skill.Id));
        EXPECT_TRUE(HasText(skill.RankName));
        EXPECT_TRUE(HasText(skill.Name));
        EXPECT_TRUE(HasText(skill.Detail));
        EXPECT_GE(skill.Rank, 1);
        EXPECT_FALSE(skill.Icon.empty());
        // Both cells hold ids separated by '#', and an empty cell simply sets no condition.
        for (const std::string* list : {&skill.PreID, &skill.ExcludeID}) {
            if (list->empty()) continue;
            for (const int id : CleanList(*list, '#')) {
                EXPECT_TRUE(skills->ContainsItem(id)) << *list;
                // A strength that requires only itself could never be offered a first time, and
                // one that excludes itself would vanish after its first gain.
                EXPECT_NE(id, skill.Id);
            }
        }
    }
}

TEST_F(ShippedTables, StrengthNumbersFitTheirClasses) {
    // The same formula as for a skill buff: InitValue 0.5 and Value 0.25 give 1.0 at level 2.
    const auto s = [](const HeroSkillData& k, int level) { return k.InitValue + k.Value * level; };
    // A positive maximum would let the props reach a limit and stop being offered.
    for (const int id : {1, 2})
        EXPECT_LE(skills->GetItem(id)->MaxNum, 0);
    for (const int id : {1, 2, 3, 4, 5, 6}) {
        // A normal buff takes its value from Value alone, so an InitValue on strengths 3 to 6
        // would have no effect.
        EXPECT_EQ(skills->GetItem(id)->InitValue, 0.0f) << id;
        // With no required or excluded ids, nothing the player owns can take these six out of the
        // offer.
        EXPECT_TRUE(skills->GetItem(id)->PreID.empty()) << id;
        EXPECT_TRUE(skills->GetItem(id)->ExcludeID.empty()) << id;
    }
    for (const int id : {3, 4, 5, 6}) {
        EXPECT_LE(skills->GetItem(id)->MaxNum, 0) << id;  // keeps three cards always on offer
        // ActionLevel is the number of waves a normal buff lasts, so it has to be at least one.
        EXPECT_GE(skills->GetItem(id)->ActionLevel, 1) << id;
    }
    // Init grants strength 7 at level 1, so a maximum of 1 keeps it from being offered again.
    EXPECT_EQ(skills->GetItem(7)->MaxNum, 1);
    EXPECT_FALSE(CleanPoints(skills->GetItem(7)->AttackRange).empty());
    for (int id = 8; id <= 19; ++id)
        EXPECT_GE(skills->GetItem(id)->MaxNum, 1) << id;
    EXPECT_LE(skills->GetItem(13)->MaxNum, 2);
    for (int id = 8; id <= 19; ++id)
        EXPECT_LE(skills->GetItem(id)->MaxNum, 3) << id;

    for (const HeroSkillData& k : skills->GetAllItem()) {
        // Strengths without a maximum stay at level 1, so they are checked at that level alone;
        // the others are checked at every level they can reach through offers.
        for (int level = 1; level <= std::max(1, k.MaxNum); ++level) {
            const float v = s(k, level);
            if (k.Id == 10 || k.Id == 11) {
                // These values must be whole at every level: 1 + 1 x 2 = 3 passes, while a step of
                // 0.5 fails at every odd level.
                EXPECT_EQ(v, std::floor(v)) << k.Id;
            }
            if (k.Id == 13) {
                // The fraction is cut off before the comparison, so 4.5 would count as 4, but 5
                // fails.
                EXPECT_TRUE(std::trunc(v) == 4 || std::trunc(v) == 8) << level;
            }
            if (k.Id == 16 || k.Id == 18) {
                // The value must stay within 0 and 1 up to the highest level. With InitValue 0.5
                // and Value 0.25, level 2 just fits at 1.0 and level 3 would fail at 1.25.
                EXPECT_TRUE(v >= 0 && v <= 1) << k.Id;
            }
        }
    }
}

// What a card shows as {0}: (InitValue + Value x n) x ShowAdd in single precision.
TEST_F(ShippedTables, StrengthCardsShowCleanNumbers) {
    for (const HeroSkillData& k : skills->GetAllItem()) {
        for (int n = 1; n <= std::max(1, k.MaxNum); ++n) {
            const float shown =
                (k.InitValue + k.Value * static_cast<float>(n)) * static_cast<float>(k.ShowAdd);
            // fmt writes the shortest text that reads back as the same float, so rounding noise
            // becomes visible: 0.3 x 100 gives 30.000002 and not 30.
            const std::string text = fmt::format("{}", shown);
            const size_t point = text.find('.');
            // At most one digit may follow the point. 12.5 has one and passes, 30.000002 has six
            // and fails; a whole number has no point at all.
            EXPECT_TRUE(point == std::string::npos || text.size() - point - 1 <= 1)
                << "strength " << k.Id << " level " << n << " shows " << text;
        }
    }
}

TEST_F(ShippedTables, UpgradesAreKeyedOneToCountAndAlternate) {
    const auto& all = upgrades->GetAllItem();
    ASSERT_GE(all.size(), 15u);
    ASSERT_LE(all.size(), 30u);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("upgrade " + std::to_string(i + 1));
        EXPECT_EQ(all[i].Id, static_cast<int>(i) + 1);
        // The items repeat in the order 0, 1, 2, so upgrade 4, at index 3, is item 0 again.
        EXPECT_EQ(all[i].Item, static_cast<int>(i % 3));
        EXPECT_GT(all[i].Value, 0);
        EXPECT_TRUE(HasText(all[i].NameId));
        EXPECT_FALSE(all[i].Icon.empty());
        if (i > 0) {
            // The price must rise at every step; two equal prices in a row fail.
            EXPECT_GT(all[i].NeedGold, all[i - 1].NeedGold);
        }
    }
}

TEST_F(ShippedTables, EveryTextHasFourLanguagesAndOnlyTwoPlaceholders) {
    // Matches a complete pair of braces first and otherwise a single stray one. "{2}" is found
    // whole and rejected, and an unclosed "{0" is found as a lone "{" and rejected too.
    const std::regex brace(R"(\{[^}]*\}|[{}])");
    for (const LanguageData& text : texts->GetAllItem()) {
        for (const std::string* language :
             {&text.Chinese, &text.English, &text.TraditionalChinese, &text.Japanese}) {
            EXPECT_FALSE(language->empty()) << text.Id;
            for (auto it = std::sregex_iterator(language->begin(), language->end(), brace);
                 it != std::sregex_iterator(); ++it) {
                EXPECT_TRUE(it->str() == "{0}" || it->str() == "{1}")
                    << text.Id << " " << *language;
            }
        }
    }
}

TEST_F(ShippedTables, ViewTextsCarryTheirPlaceholders) {
    const std::map<int, std::vector<std::string>> placeholders{
        {1004, {"{0}"}}, {1005, {"{0}"}}, {1010, {"{0}"}}, {1011, {"{0}"}}, {1034, {"{0}", "{1}"}}};
    for (const auto& [id, wanted] : placeholders) {
        const LanguageData* text = texts->GetItem(id);
        ASSERT_NE(text, nullptr) << id;
        for (const std::string& p : wanted) {
            for (const std::string* language :
                 {&text->Chinese, &text->English, &text->TraditionalChinese, &text->Japanese}) {
                // Every language is searched separately, because a placeholder lost in one
                // translation would hide the number from players of that language only.
                EXPECT_NE(language->find(p), std::string::npos) << id << " " << *language;
            }
        }
    }
    // The ids must be complete from 1001 to 1044, including texts without placeholders.
    for (int id = 1001; id <= 1044; ++id)
        EXPECT_TRUE(HasText(id)) << id;
}

TEST_F(ShippedTables, DetailsUseTheSecondPlaceholderOnlyWithAWaveCount) {
    for (const HeroSkillData& k : skills->GetAllItem()) {
        // Only the English text is searched here, so a {1} missing from another language would not
        // show up in this test.
        const bool usesWaves = texts->GetItem(k.Detail)->English.find("{1}") != std::string::npos;
        // Holds in both directions: a strength with a wave count must mention it, and one without
        // must not leave a {1} with nothing to fill it.
        EXPECT_EQ(usesWaves, k.ActionLevel > 0) << k.Id;
    }
}

// The counted strength texts read right at every level: no count of one before a plural.
TEST_F(ShippedTables, CountedStrengthTextsReadRightAtEveryLevel) {
    const std::regex onePlural(R"(\b1 (?:[a-z]+ )?(?:enemies|bolts|targets|cells)\b)");
    for (const int id : {1310, 1311, 1312}) {
        const LanguageData* text = texts->GetItem(id);
        ASSERT_NE(text, nullptr) << id;
        for (int level = 1; level <= 5; ++level) {
            std::string line = text->English;
            const size_t at = line.find("{0}");
            ASSERT_NE(at, std::string::npos) << id;
            line.replace(at, 3, std::to_string(level));
            EXPECT_FALSE(std::regex_search(line, onePlural)) << id << ": " << line;
        }
    }
}

// The revival gives half the hit points back, and its offer says so in every language.
TEST_F(ShippedTables, TheRevivalOfferPromisesHalfTheHealth) {
    const LanguageData* text = texts->GetItem(1020);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->English.find("half"), std::string::npos) << text->English;
    EXPECT_EQ(text->English.find("full"), std::string::npos) << text->English;
    for (const std::string* line : {&text->Chinese, &text->TraditionalChinese}) {
        EXPECT_NE(line->find("一半"), std::string::npos) << *line;
        EXPECT_EQ(line->find("满血"), std::string::npos) << *line;
        EXPECT_EQ(line->find("滿血"), std::string::npos) << *line;
    }
    EXPECT_NE(text->Japanese.find("半分"), std::string::npos) << text->Japanese;
    EXPECT_EQ(text->Japanese.find("全回復"), std::string::npos) << text->Japanese;
}

}  // namespace

// Every picture a table names is shipped: icons of strengths and upgrades, and the choice
// cards' rank backgrounds ("Texture/" + name, as SVG or PNG).
TEST_F(ShippedTables, EveryTextureATableNamesExists) {
    // One of the two formats is enough.
    const auto exists = [](const std::string& name) {
        return engine::Paths::FindResource("Texture/" + name + ".svg") ||
               engine::Paths::FindResource("Texture/" + name + ".png");
    };
    for (const HeroSkillData& skill : skills->GetAllItem()) {
        EXPECT_TRUE(exists(skill.Icon)) << "strength " << skill.Id << ": " << skill.Icon;
        // The background is derived from the rank, so a row with rank 2 needs bgRank_2, and a new
        // rank in the table needs a new picture.
        EXPECT_TRUE(exists("bgRank_" + std::to_string(skill.Rank))) << "strength " << skill.Id;
    }
    for (const UpgradeData& upgrade : upgrades->GetAllItem()) {
        EXPECT_TRUE(exists(upgrade.Icon)) << "upgrade " << upgrade.Id << ": " << upgrade.Icon;
    }
}

#include "config/TableRanges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "third/TzTools.h"

namespace Framework::Scripts::Table::Data {

namespace {

// Where a number must lie, and why, for the message.
template <class N>
struct Range {
    N low;
    N high;
    std::string_view why;
};

template <class N>
void InRange(TableReport& report, std::string_view table, size_t index, std::string_view column,
             N value, const Range<N>& range) {
    if (value >= range.low && value <= range.high) return;
    report.Fail(table, TableReport::RowOf(index), column,
                fmt::format("{} is outside {}..{} ({})", value, range.low, range.high, range.why));
}

// One numeric column of a record type and where its values must lie.
template <class T, class N>
struct Rule {
    std::string_view column;
    N T::*member;
    Range<N> range;
};

// Every record of `records` against every rule.
template <class T, class N>
void Apply(TableReport& report, std::string_view table, const std::vector<T>& records,
           std::initializer_list<Rule<T, N>> rules) {
    for (size_t i = 0; i < records.size(); ++i) {
        for (const Rule<T, N>& rule : rules)
            InRange(report, table, i, rule.column, records[i].*rule.member, rule.range);
    }
}

constexpr Range<int> kStat{0, TableRanges::kMaxStat, "larger numbers overflow in battle"};
constexpr Range<float> kChance{0.0f, 1.0f, "a chance is a fraction"};
constexpr Range<float> kCritFactor{0.0f, 10.0f, "larger factors overflow the damage"};
constexpr Range<float> kStatBonus{-1.0f, 100.0f, "a wave scales a stat by 1 + bonus"};
constexpr Range<float> kChanceBonus{-1.0f, 1.0f, "added to a chance"};
constexpr Range<float> kCritBonus{-10.0f, 10.0f, "added to a damage factor"};
constexpr Range<int> kMonsterCount{0, TableRanges::kMaxMonsters,
                                   "the board has 77 cells, one is the hero's"};
constexpr Range<int> kRewardBonus{0, 100, "a kill's reward is scaled by bonus + 1"};
constexpr Range<int> kGold{0, 100000, "larger rewards overflow the coins"};
constexpr Range<int> kXp{0, TableRanges::kMaxKillXp, "more is a run of endless level-ups"};
constexpr Range<int> kSpeed{0, 17, "no walk on the board is longer"};
constexpr Range<int> kPrice{0, 1000000000, "a price the coins can hold"};
constexpr Range<int> kStars{0, 10, "the card shows one star per level"};
constexpr Range<int> kWaveCount{0, 1000, "the number of waves a buff lasts"};
constexpr Range<float> kStrength{-10000.0f, 10000.0f, "larger values overflow the battle"};
constexpr Range<int> kShowFactor{0, 10000, "a display factor"};

// A scaled value as the battle computes it: the ceiling of factor x value.
double Scaled(double factor, double value) {
    return std::ceil(factor * value);
}

}  // namespace

void TableRanges::Check(const TableSet& tables, TableReport& report) {
    CheckHeroes(tables, report);
    CheckSkills(tables, report);
    CheckLevels(tables, report);
    CheckMonsters(tables, report);
    CheckUpgrades(tables, report);
    CheckWaveMonsters(tables, report);
}

void TableRanges::CheckHeroes(const TableSet& tables, TableReport& report) {
    using H = HeroData;
    const auto& heroes = tables.heroes.GetAllItem();
    Apply<H, int>(report, "HeroData", heroes,
                  {{"Hp", &H::Hp, {1, kMaxStat, "a hero needs life"}},
                   {"Attack", &H::Attack, kStat},
                   {"Armor", &H::Armor, kStat}});
    Apply<H, float>(report, "HeroData", heroes,
                    {{"CritiacalStrikeChange", &H::CritiacalStrikeChange, kChance},
                     {"CritiacalStrikeDamage", &H::CritiacalStrikeDamage, kCritFactor}});
}

void TableRanges::CheckSkills(const TableSet& tables, TableReport& report) {
    using S = HeroSkillData;
    const auto& skills = tables.skills.GetAllItem();
    Apply<S, int>(report, "HeroSkillData", skills,
                  {{"Type", &S::Type, {1, 4, "1 prop, 2 buff, 3 skill, 4 chain"}},
                   {"ShowAdd", &S::ShowAdd, kShowFactor},
                   {"MaxNum", &S::MaxNum, kStars},
                   {"ActionLevel", &S::ActionLevel, kWaveCount}});
    Apply<S, float>(report, "HeroSkillData", skills,
                    {{"InitValue", &S::InitValue, kStrength}, {"Value", &S::Value, kStrength}});
}

void TableRanges::CheckLevels(const TableSet& tables, TableReport& report) {
    using L = LevelData;
    const auto& levels = tables.levels.GetAllItem();
    Apply<L, int>(report, "LevelData", levels,
                  {{"MonsterNum", &L::MonsterNum, kMonsterCount},
                   {"BossNum", &L::BossNum, kMonsterCount},
                   {"GoldBonus", &L::GoldBonus, kRewardBonus},
                   {"XpBonus", &L::XpBonus, kRewardBonus}});
    Apply<L, float>(report, "LevelData", levels,
                    {{"HpBounus", &L::HpBounus, kStatBonus},
                     {"AttackBonus", &L::AttackBonus, kStatBonus},
                     {"ArmorBonus", &L::ArmorBonus, kStatBonus},
                     {"CritiacalStrikeChangeBonus", &L::CritiacalStrikeChangeBonus, kChanceBonus},
                     {"CritiacalStrikeDamageBonus", &L::CritiacalStrikeDamageBonus, kCritBonus}});
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = levels[i];
        const auto colours = Tezmo::TzTools::ReadIntList(level.ColorShow, '|');
        if (!colours || colours->size() != 5) {
            report.Fail(
                "LevelData", TableReport::RowOf(i), "ColorShow",
                fmt::format("\"{}\" is no list of five numbers separated by '|'", level.ColorShow));
        } else if (std::none_of(colours->begin(), colours->end(), [](int on) { return on > 0; })) {
            report.Fail("LevelData", TableReport::RowOf(i), "ColorShow",
                        "no colour is active: the board gets no bricks");
        }
    }
}

void TableRanges::CheckMonsters(const TableSet& tables, TableReport& report) {
    using M = MonsterData;
    const auto& monsters = tables.monsters.GetAllItem();
    Apply<M, int>(
        report, "MonsterData", monsters,
        {{"Type", &M::Type, {0, std::numeric_limits<int>::max(), "0 ordinary, above 0 a boss"}},
         {"Hp", &M::Hp, {1, kMaxStat, "a monster needs life"}},
         {"Attack", &M::Attack, kStat},
         {"Armor", &M::Armor, kStat},
         {"Gold", &M::Gold, kGold},
         {"Xp", &M::Xp, kXp},
         {"Speed", &M::Speed, kSpeed}});
    Apply<M, float>(report, "MonsterData", monsters,
                    {{"CritiacalStrikeChange", &M::CritiacalStrikeChange, kChance},
                     {"CritiacalStrikeDamage", &M::CritiacalStrikeDamage, kCritFactor}});
    for (size_t i = 0; i < monsters.size(); ++i) {
        const MonsterData& monster = monsters[i];
        for (const auto& [column, text] :
             {std::pair<std::string_view, const std::string&>{"Size", monster.Size},
              {"AttackRange", monster.AttackRange}}) {
            const auto points = Tezmo::TzTools::ReadPointList(text);
            if (!points) {
                report.Fail("MonsterData", TableReport::RowOf(i), column,
                            fmt::format("\"{}\" is no list of x,y entries separated by '#'", text));
                continue;
            }
            for (const auto& [x, y] : *points) {
                if (x >= -10 && x <= 10 && y >= -10 && y <= 10) continue;
                report.Fail("MonsterData", TableReport::RowOf(i), column,
                            fmt::format("the offset {},{} lies beyond the board", x, y));
            }
        }
    }
}

void TableRanges::CheckUpgrades(const TableSet& tables, TableReport& report) {
    using U = UpgradeData;
    Apply<U, int>(report, "UpgradeData", tables.upgrades.GetAllItem(),
                  {{"Item", &U::Item, {0, 2, "0 attack, 1 armour, 2 health"}},
                   {"Value", &U::Value, kStat},
                   {"NeedGold", &U::NeedGold, kPrice}});
}

void TableRanges::CheckWaveMonsters(const TableSet& tables, TableReport& report) {
    const auto& levels = tables.levels.GetAllItem();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = levels[i];
        std::set<int> ids;
        for (const std::string& pool : {level.MonsterPool, level.BossPool}) {
            const auto listed = Tezmo::TzTools::ReadIntList(pool, '|');
            if (listed) ids.insert(listed->begin(), listed->end());
        }
        for (const int id : ids) {
            const MonsterData* monster = tables.monsters.GetItem(id);
            if (!monster) continue;  // a reference the reference check reports
            // A base value out of its own range is reported on the monster's row alone.
            const auto fail = [&](std::string_view column, double factor, int base, int baseLimit,
                                  int limit) {
                const double value = Scaled(factor, base);
                if (base > baseLimit || value <= limit) return;
                report.Fail("LevelData", TableReport::RowOf(i), column,
                            fmt::format("makes {:.0f} of monster {} in wave {}, above {}", value,
                                        id, level.Wave, limit));
            };
            fail("HpBounus", 1.0 + level.HpBounus, monster->Hp, kMaxStat, kMaxScaledStat);
            fail("AttackBonus", 1.0 + level.AttackBonus, monster->Attack, kMaxStat, kMaxScaledStat);
            fail("ArmorBonus", 1.0 + level.ArmorBonus, monster->Armor, kMaxStat, kMaxScaledStat);
            fail("GoldBonus", level.GoldBonus + 1.0, monster->Gold, kGold.high, kMaxKillGold);
            fail("XpBonus", level.XpBonus + 1.0, monster->Xp, kMaxKillXp, kMaxKillXp);
        }
    }
}

}  // namespace Framework::Scripts::Table::Data

#include "config/TableReferences.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "config/TableAssets.h"
#include "third/Table/TableCell.h"
#include "third/TzTools.h"

namespace Framework::Scripts::Table::Data {

namespace {

// Every key once; `sequence` also asks for the keys 1, 2, ... in file order, as the game
// counts waves and upgrades.
template <class Manager>
void CheckKeyColumn(const Manager& table, std::string_view name, std::string_view column,
                    bool sequence, TableReport& report) {
    std::unordered_map<int, size_t> seen;
    const auto& records = table.GetAllItem();
    for (size_t i = 0; i < records.size(); ++i) {
        const int key = records[i].Key();
        const int row = TableReport::RowOf(i);
        if (sequence && key != static_cast<int>(i) + 1) {
            report.Note(name, row, column,
                        fmt::format("{} where {} comes next: the game counts them 1, 2, ... in "
                                    "file order",
                                    key, i + 1));
        } else if (!sequence && key <= 0) {
            report.Note(name, row, column, fmt::format("{} is no id (ids are above 0)", key));
        }
        const auto [first, added] = seen.emplace(key, i);
        if (!added) {
            report.Note(name, row, column,
                        fmt::format("{} is already the id of row {}", key,
                                    TableReport::RowOf(first->second)));
        }
    }
}

// A text id the views look up; a missing one shows an empty label.
void NeedText(const TableSet& tables, std::string_view table, size_t index, std::string_view column,
              int id, TableReport& report) {
    if (tables.texts.GetAllCount() == 0 || tables.texts.ContainsItem(id)) return;
    report.Note(table, TableReport::RowOf(index), column,
                fmt::format("no text {} in GLocalization", id));
}

void NeedTexture(std::string_view table, size_t index, std::string_view column,
                 std::string_view name, TableReport& report) {
    if (TableAssets::HasTexture(name)) return;
    report.Note(table, TableReport::RowOf(index), column,
                fmt::format("no texture Texture/{}", name));
}

void NeedTemplate(std::string_view table, size_t index, std::string_view column,
                  std::string_view name, TableReport& report) {
    if (TableAssets::HasRoleTemplate(name)) return;
    report.Note(table, TableReport::RowOf(index), column,
                fmt::format("no template Prefabs/role/{}", name));
}

void NeedMonster(const TableSet& tables, size_t index, std::string_view column, int id,
                 TableReport& report) {
    if (tables.monsters.GetAllCount() == 0 || tables.monsters.ContainsItem(id)) return;
    report.Note("LevelData", TableReport::RowOf(index), column,
                fmt::format("no monster {} in MonsterData", id));
}

// An optional list of strength ids, each of which must be a record.
void NeedStrengths(const TableSet& tables, size_t index, std::string_view column,
                   std::string_view text, TableReport& report) {
    if (text.empty()) return;
    const auto ids = Tezmo::TzTools::ReadIntList(text, '#');
    if (!ids) {
        report.Note("HeroSkillData", TableReport::RowOf(index), column,
                    fmt::format("\"{}\" is no list of ids separated by '#'", text));
        return;
    }
    for (const int id : *ids) {
        if (tables.skills.ContainsItem(id)) continue;
        report.Note("HeroSkillData", TableReport::RowOf(index), column,
                    fmt::format("no strength {} in HeroSkillData", id));
    }
}

}  // namespace

void TableReferences::Check(const TableSet& tables, TableReport& report) {
    CheckKeys(tables, report);
    CheckHeroes(tables, report);
    CheckSkills(tables, report);
    CheckLevels(tables, report);
    CheckMonsters(tables, report);
    CheckUpgrades(tables, report);
}

void TableReferences::CheckKeys(const TableSet& tables, TableReport& report) {
    CheckKeyColumn(tables.heroes, "HeroData", "Id", false, report);
    CheckKeyColumn(tables.skills, "HeroSkillData", "Id", false, report);
    CheckKeyColumn(tables.texts, "GLocalization", "Id", false, report);
    CheckKeyColumn(tables.levels, "LevelData", "Wave", true, report);
    CheckKeyColumn(tables.monsters, "MonsterData", "Id", false, report);
    CheckKeyColumn(tables.upgrades, "UpgradeData", "Id", true, report);
}

void TableReferences::CheckHeroes(const TableSet& tables, TableReport& report) {
    const auto& heroes = tables.heroes.GetAllItem();
    if (!heroes.empty() && !tables.heroes.ContainsItem(kHeroId)) {
        report.Note("HeroData", 0, "Id",
                    fmt::format("no hero {}: every battle loads that hero", kHeroId));
    }
    for (size_t i = 0; i < heroes.size(); ++i)
        NeedTemplate("HeroData", i, "Prefab", heroes[i].Prefab, report);
}

void TableReferences::CheckSkills(const TableSet& tables, TableReport& report) {
    const auto& skills = tables.skills.GetAllItem();
    for (size_t i = 0; i < skills.size(); ++i) {
        const HeroSkillData& skill = skills[i];
        if (skill.Id < kFirstStrengthId || skill.Id > kLastStrengthId) {
            report.Note("HeroSkillData", TableReport::RowOf(i), "Id",
                        fmt::format("{} is no strength the game has ({} to {})", skill.Id,
                                    kFirstStrengthId, kLastStrengthId));
        }
        if (skill.HeroId != -1 && tables.heroes.GetAllCount() > 0 &&
            !tables.heroes.ContainsItem(skill.HeroId)) {
            report.Note("HeroSkillData", TableReport::RowOf(i), "HeroId",
                        fmt::format("no hero {} in HeroData (-1 is every hero)", skill.HeroId));
        }
        NeedText(tables, "HeroSkillData", i, "RankName", skill.RankName, report);
        NeedText(tables, "HeroSkillData", i, "Name", skill.Name, report);
        NeedText(tables, "HeroSkillData", i, "Detail", skill.Detail, report);
        NeedStrengths(tables, i, "ExcludeID", skill.ExcludeID, report);
        NeedStrengths(tables, i, "PreID", skill.PreID, report);
        if (!Tezmo::TzTools::ReadPointList(skill.AttackRange)) {
            report.Note("HeroSkillData", TableReport::RowOf(i), "AttackRange",
                        fmt::format("\"{}\" is no list of x,y entries separated by '#'",
                                    skill.AttackRange));
        }
        NeedTexture("HeroSkillData", i, "Rank", "bgRank_" + std::to_string(skill.Rank), report);
        NeedTexture("HeroSkillData", i, "Icon", skill.Icon, report);
    }
}

void TableReferences::CheckLevels(const TableSet& tables, TableReport& report) {
    const auto& levels = tables.levels.GetAllItem();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = levels[i];
        const int row = TableReport::RowOf(i);
        if (level.MonsterNum <= 0 && level.BossNum <= 0) {
            // It ends at once, and the last wave repeats for ever: nothing is left to play.
            report.Fail("LevelData", row, "MonsterNum",
                        "the wave brings no monster (MonsterNum and BossNum are 0): it never "
                        "starts");
        }
        if (level.MonsterNum > 0) {
            const auto pool = Tezmo::TzTools::ReadIntList(level.MonsterPool, '|');
            if (!pool) {
                report.Note("LevelData", row, "MonsterPool",
                            fmt::format("\"{}\" is no list of monster ids separated by '|'",
                                        level.MonsterPool));
            }
            for (const int id : pool.value_or(std::vector<int>{}))
                NeedMonster(tables, i, "MonsterPool", id, report);
        }
        if (level.BossNum > 0) {
            int boss = 0;
            if (TableCell::ToWholeInt32(level.BossPool, boss) != CellStatus::Ok) {
                report.Note("LevelData", row, "BossPool",
                            fmt::format("\"{}\" is no monster id, yet BossNum is {}",
                                        level.BossPool, level.BossNum));
            } else {
                NeedMonster(tables, i, "BossPool", boss, report);
            }
        }
    }
}

void TableReferences::CheckMonsters(const TableSet& tables, TableReport& report) {
    const auto& monsters = tables.monsters.GetAllItem();
    for (size_t i = 0; i < monsters.size(); ++i)
        NeedTemplate("MonsterData", i, "Prefab", monsters[i].Prefab, report);
}

void TableReferences::CheckUpgrades(const TableSet& tables, TableReport& report) {
    const auto& upgrades = tables.upgrades.GetAllItem();
    for (size_t i = 0; i < upgrades.size(); ++i) {
        NeedText(tables, "UpgradeData", i, "NameId", upgrades[i].NameId, report);
        NeedTexture("UpgradeData", i, "Icon", upgrades[i].Icon, report);
    }
}

}  // namespace Framework::Scripts::Table::Data

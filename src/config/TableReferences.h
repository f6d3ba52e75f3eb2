#pragma once

#include "config/TableReport.h"
#include "config/TableSet.h"

namespace Framework::Scripts::Table::Data {

// What the tables name: their own keys (unique, and 1..count where the game counts them),
// other records (the hero, monsters, strengths, texts) and resources (templates, textures).
class TableReferences {
public:
    static void Check(const TableSet& tables, TableReport& report);

    // The hero every battle loads.
    static constexpr int kHeroId = 101;
    // Strength ids that select an implementing class.
    static constexpr int kFirstStrengthId = 1;
    static constexpr int kLastStrengthId = 19;

private:
    static void CheckKeys(const TableSet& tables, TableReport& report);
    static void CheckHeroes(const TableSet& tables, TableReport& report);
    static void CheckSkills(const TableSet& tables, TableReport& report);
    static void CheckLevels(const TableSet& tables, TableReport& report);
    static void CheckMonsters(const TableSet& tables, TableReport& report);
    static void CheckUpgrades(const TableSet& tables, TableReport& report);
};

}  // namespace Framework::Scripts::Table::Data

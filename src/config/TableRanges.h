#pragma once

#include "config/TableReport.h"
#include "config/TableSet.h"

namespace Framework::Scripts::Table::Data {

// The ranges play relies on: every number a record holds, and what the waves make of the
// monsters' numbers, stays where the battle's arithmetic neither overflows nor runs away
// (a kill worth a thousand level-ups, more monsters than the board has cells).
class TableRanges {
public:
    static void Check(const TableSet& tables, TableReport& report);

    // The largest base hit points, attack or armour a record may give.
    static constexpr int kMaxStat = 100000;
    // The largest a wave may make of a monster's hit points, attack or armour.
    static constexpr int kMaxScaledStat = 10000000;
    // The most gold one kill may drop, the wave's bonus included.
    static constexpr int kMaxKillGold = 1000000;
    // The most experience one kill may give, the wave's bonus included: ten level-ups.
    static constexpr int kMaxKillXp = 1000;
    // Cells of the board a wave may fill with monsters: all but the hero's.
    static constexpr int kMaxMonsters = 11 * 7 - 1;

private:
    static void CheckHeroes(const TableSet& tables, TableReport& report);
    static void CheckSkills(const TableSet& tables, TableReport& report);
    static void CheckLevels(const TableSet& tables, TableReport& report);
    static void CheckMonsters(const TableSet& tables, TableReport& report);
    static void CheckUpgrades(const TableSet& tables, TableReport& report);
    // What each wave makes of the monsters it brings.
    static void CheckWaveMonsters(const TableSet& tables, TableReport& report);
};

}  // namespace Framework::Scripts::Table::Data

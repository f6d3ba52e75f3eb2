#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/RunReport.h"

namespace Tezmo {

// What a battle needs to go on from the start of a player's turn, as run.json keeps it.
struct RunSnapshot {
    static constexpr int FormatVersion = 1;
    static constexpr int Rows = 11;
    static constexpr int Cols = 7;
    // A cell without a brick (an actor stands there, or nothing).
    static constexpr int NoBrick = -1;

    // The numbers of an actor's attribute record that play changes.
    struct Attr {
        int hp = 0;
        int maxHp = 0;
        int atk = 0;
        int armor = 0;
        float critiDamage = 0.0f;
        float critiPer = 0.0f;
    };
    // An armour shield that lasts for `times` more hits.
    struct Shield {
        int armor = 0;
        int times = 0;
    };
    // An attribute buff still in force: the strength grant that made it and its waves left.
    struct Buff {
        int grant = 0;
        int waves = 0;
    };
    struct Hero {
        int row = 0;
        int col = 0;
        float yaw = 0.0f;
        Attr attr;
        std::optional<Shield> shield;
        int level = 0;
        int exp = 0;
        // Every strength granted in this battle, in order: (id, levels added).
        std::vector<std::pair<int, int>> grants;
        std::vector<Buff> buffs;
    };
    struct Monster {
        int id = 0;
        int onlyId = 0;
        // The anchor cell; a large monster covers its footprint from there.
        int row = 0;
        int col = 0;
        float yaw = 0.0f;
        Attr attr;
        std::optional<Shield> shield;
    };

    // Which run this is: one more than the last run banked when it began.
    int serial = 0;
    // The checksum of the tables the run was played with.
    std::string tables;
    int wave = 0;
    int round = 0;
    int gold = 0;
    int reliveTime = 0;
    Hero hero;
    // In the order the monster system made them.
    std::vector<Monster> monsters;
    // How many monsters the battle has made so far (the next one's id).
    int monstersMade = 0;
    // Row by row, the colour of the brick on each cell, or NoBrick.
    std::vector<int> bricks;
    // The game's random source.
    std::string random;
    // The run report's totals so far; nothing in a file written before they were kept, or when
    // they were damaged (the run goes on, its report marked as continued).
    std::optional<RunReport> report;
};

}  // namespace Tezmo

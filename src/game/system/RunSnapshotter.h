#pragma once

#include <optional>

#include "data/RunSnapshot.h"

namespace Tezmo {

class Monster;
class RefereeSystem;
class SuperMan;

// Reads a battle into a run snapshot at the start of a player's turn, and puts the actors'
// part of one back: what the hero and a monster carry beyond their table records.
class RunSnapshotter {
public:
    RunSnapshotter() = delete;

    // Nothing while the battle has no hero, board or growth to read.
    static std::optional<RunSnapshot> Capture(const RefereeSystem& referee);

    // The hero's strengths, level, experience, attributes, shield and facing.
    static void RestoreHero(SuperMan& hero, const RunSnapshot::Hero& state);
    // A monster's attributes, shield and facing (its record and cell are the caller's).
    static void RestoreMonster(Monster& monster, const RunSnapshot::Monster& state);
};

}  // namespace Tezmo

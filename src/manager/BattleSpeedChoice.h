#pragma once

#include <span>
#include <string>

namespace Tezmo {

// The game speed the player picks in the settings: how fast a battle runs, as a percentage of
// the normal pace (100, 150 or 200), kept in the preference "game_speed". It is handed to the
// owner of the time scale (GameSpeed), so dialogs that stop time still stop it and give back
// this speed, and outside a battle the game runs at its normal pace.
class BattleSpeedChoice {
public:
    static constexpr int Normal = 100;

    // The speeds offered, slowest first.
    static std::span<const int> All();
    // The stored speed; Normal when none is stored or it is not one of All (logged).
    static int Stored();
    // The speed battles run at now.
    static int Current();
    // The speed after `percent` in All, the first after the last.
    static int Next(int percent);
    // How the settings show a speed: "1×", "1.5×", "2×".
    static std::string Label(int percent);

    // Battles run at `percent` from now on, for this run only. False (logged) when it is not
    // one of All.
    static bool Apply(int percent);
    // Apply, and stored as the player's choice.
    static bool Choose(int percent);
};

}  // namespace Tezmo

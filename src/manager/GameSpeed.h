#pragma once

#include <bitset>

namespace Tezmo {

// Why game time stands still. Each reason holds at most once: holding it again changes
// nothing, and releasing a reason that does not hold leaves the clock alone, so a dialog may
// release on every way out.
enum class TimeHold {
    ReliveDialog,
    SkipDialog,
    SettingDialog,
    LevelUp,
    // The window lost focus or was hidden.
    Focus,
    Count
};

// The one owner of the global time scale. Nothing else writes it: the scale is 0 while any
// hold is active, otherwise the battle speed inside a battle and 1 outside. Because the
// scale is computed from what holds it instead of saved and given back, the holds may end in
// any order and the game never stays frozen by a stale saved value.
class GameSpeed {
public:
    void Hold(TimeHold reason);
    void Release(TimeHold reason);
    bool IsHeld(TimeHold reason) const;
    bool IsStopped() const { return _holds.any(); }

    // The battle starts at its speed; leaving it drops the holds of the battle's dialogs and
    // of the level-up (a focus hold stays: the window is still away).
    void EnterBattle();
    void LeaveBattle();
    bool InBattle() const { return _inBattle; }

    // How fast a battle runs (1 is the normal pace); values at or below 0 are refused.
    void SetBattleSpeed(float speed);
    float BattleSpeed() const { return _battleSpeed; }

    // What the global time scale is while nothing else changes.
    float Scale() const;

private:
    void apply() const;

    std::bitset<static_cast<size_t>(TimeHold::Count)> _holds;
    bool _inBattle = false;
    float _battleSpeed = 1.0f;
};

}  // namespace Tezmo

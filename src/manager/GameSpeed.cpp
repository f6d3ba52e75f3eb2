#include "manager/GameSpeed.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Tezmo {

namespace {

size_t Bit(TimeHold reason) {
    return static_cast<size_t>(reason);
}

}  // namespace

void GameSpeed::Hold(TimeHold reason) {
    _holds.set(Bit(reason));
    apply();
}

void GameSpeed::Release(TimeHold reason) {
    if (!_holds.test(Bit(reason))) return;
    _holds.reset(Bit(reason));
    apply();
}

bool GameSpeed::IsHeld(TimeHold reason) const {
    return _holds.test(Bit(reason));
}

void GameSpeed::EnterBattle() {
    _inBattle = true;
    apply();
}

void GameSpeed::LeaveBattle() {
    const bool away = IsHeld(TimeHold::Focus);
    _holds.reset();
    if (away) _holds.set(Bit(TimeHold::Focus));
    _inBattle = false;
    apply();
}

void GameSpeed::SetBattleSpeed(float speed) {
    if (!std::isfinite(speed) || speed <= 0.0f) {
        engine::Log::Warning("GameSpeed: battle speed {} refused, it stays {}", speed,
                             _battleSpeed);
        return;
    }
    _battleSpeed = speed;
    apply();
}

float GameSpeed::Scale() const {
    if (IsStopped()) return 0.0f;
    return _inBattle ? _battleSpeed : 1.0f;
}

void GameSpeed::apply() const {
    engine::Time::SetTimeScale(Scale());
}

}  // namespace Tezmo

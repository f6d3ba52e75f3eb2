/*
 * Switches the engine's global time scale between zero and a remembered value, with _held guarding
 * both directions.
 */
#include "ui/view/GamePause.h"

#include "engine/time/Time.h"

namespace Tezmo {

void GamePause::Hold() {
    if (_held) return;
    _scaleFound = engine::Time::timeScale();
    _held = true;
    engine::Time::SetTimeScale(0.0f);
}

void GamePause::Release() {
    if (!_held) return;
    _held = false;
    engine::Time::SetTimeScale(_scaleFound);
}

}  // namespace Tezmo

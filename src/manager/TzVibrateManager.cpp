/*
 * Reads the saved vibration switch at start and passes pulse requests to the haptics only while it
 * is on.
 */
#include "manager/TzVibrateManager.h"

#include "data/GamePrefs.h"

namespace Tezmo {

void TzVibrateManager::Init() {
    _shock = !GamePrefs::Has(PrefKeys::Shock) || GamePrefs::Get(PrefKeys::Shock) > 0;
    _haptics.Start();
}

void TzVibrateManager::OnRelease() {
    _haptics.Stop();
}

void TzVibrateManager::Virate() {
    if (!_shock) return;
    _haptics.LightPulse();
}

}  // namespace Tezmo

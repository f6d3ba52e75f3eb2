#pragma once

#include "engine/platform/Haptics.h"
#include "manager/IGameManager.h"

namespace Tezmo {

// A light haptic pulse for every cell the player adds to the chain, while vibration is on.
class TzVibrateManager : public IGameManager {
public:
    // Vibration is on unless the preference "shock" is 0 or less; starts the haptics.
    void Init() override;
    void OnRelease() override;

    bool Shock() const { return _shock; }
    void SetShock(bool flag) { _shock = flag; }
    // One light pulse when vibration is on; nothing otherwise.
    void Virate();

    const engine::Haptics& Haptics() const { return _haptics; }

private:
    bool _shock = true;
    engine::Haptics _haptics;
};

}  // namespace Tezmo

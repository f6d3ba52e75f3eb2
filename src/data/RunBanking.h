#pragma once

#include "data/PlayerProxy.h"

namespace Tezmo {

// The end of a run, however it ends (its result shown, or abandoned at home): its gold goes
// into the coins, its wave into the best wave when higher, and its snapshot is spent.
class RunBanking {
public:
    RunBanking() = delete;

    // The serial is recorded with the gold in one durable write, before run.json is removed,
    // so a kill between the two leaves a snapshot that the next start knows to be banked and
    // removes instead of offering. True when the wave is the new best.
    static bool Bank(PlayerProxy& player, int gold, int wave, int serial);
};

}  // namespace Tezmo

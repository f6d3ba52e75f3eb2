#include "data/RunBanking.h"

#include "data/RunSnapshotFile.h"
#include "engine/platform/Log.h"

namespace Tezmo {

bool RunBanking::Bank(PlayerProxy& player, int gold, int wave, int serial) {
    const bool best = player.Bank(gold, wave, serial);
    RunSnapshotFile::Remove();
    engine::Log::Info("run {}: banked {} gold at wave {}", serial, gold, wave);
    return best;
}

}  // namespace Tezmo

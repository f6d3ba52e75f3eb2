#include "data/RunBanking.h"

#include "data/RunSnapshotFile.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Tezmo {

bool RunBanking::Bank(PlayerProxy& player, int gold, int wave, int serial) {
    const bool best = player.Bank(gold, wave, serial);
    // Until the banking is on the disk the snapshot is all that holds the run's gold: removing
    // it now would lose the gold to a close before the store can be written again.
    if (!engine::PlayerPrefs::Store().Saved()) {
        engine::Log::Error(
            "run {}: {} gold at wave {} could not be banked on the disk; {} is kept, so the next "
            "start offers the run again unless the store is written first",
            serial, gold, wave, RunSnapshotFile::Path().string());
        return best;
    }
    RunSnapshotFile::Remove();
    engine::Log::Info("run {}: banked {} gold at wave {}", serial, gold, wave);
    return best;
}

}  // namespace Tezmo

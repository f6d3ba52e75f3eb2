#include "data/RunBanking.h"

#include "data/GamePrefs.h"
#include "data/RunSnapshotFile.h"
#include "engine/platform/Log.h"

namespace Tezmo {

void RunBanking::Bank(PlayerProxy& player, int gold, int wave, int serial) {
    player.Coin(player.Coin() + gold);
    if (player.HistoryWave() < wave) player.HistoryWave(wave);
    GamePrefs::Set(PrefKeys::LastBankedRun, serial);
    RunSnapshotFile::Remove();
    engine::Log::Info("run {}: banked {} gold at wave {}", serial, gold, wave);
}

}  // namespace Tezmo

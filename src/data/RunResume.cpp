#include "data/RunResume.h"

#include "config/HeroSkillDataManager.h"
#include "config/LevelDataManager.h"
#include "config/MonsterDataManager.h"
#include "config/TableChecksum.h"
#include "data/GamePrefs.h"
#include "data/RunSnapshotFile.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::HeroSkillDataManager;
using Framework::Scripts::Table::Data::LevelDataManager;
using Framework::Scripts::Table::Data::MonsterDataManager;

}  // namespace

std::string RunResume::Misfit(const RunSnapshot& snapshot) {
    if (snapshot.tables != TableChecksum::OfPlayTables())
        return "it was played with other tables (" + snapshot.tables + ")";
    if (!LevelDataManager::Instance().GetItem(snapshot.wave))
        return "the tables have no wave " + std::to_string(snapshot.wave);
    for (const RunSnapshot::Monster& monster : snapshot.monsters) {
        if (!MonsterDataManager::Instance().GetItem(monster.id))
            return "the tables have no monster " + std::to_string(monster.id);
    }
    for (const auto& [id, levels] : snapshot.hero.grants) {
        if (!HeroSkillDataManager::Instance().GetItem(id))
            return "the tables have no strength " + std::to_string(id);
    }
    return {};
}

std::optional<RunSnapshot> RunResume::Offered() {
    std::optional<RunSnapshot> snapshot = RunSnapshotFile::Read();
    if (!snapshot) return std::nullopt;
    if (snapshot->serial <= GamePrefs::Get(PrefKeys::LastBankedRun)) {
        // Banked in memory only: the snapshot stays until the banking reaches the disk.
        if (!engine::PlayerPrefs::Store().Saved()) return std::nullopt;
        engine::Log::Info("run: the run in {} was banked already; removed",
                          RunSnapshotFile::Path().string());
        RunSnapshotFile::Remove();
        return std::nullopt;
    }
    if (const std::string misfit = Misfit(*snapshot); !misfit.empty()) {
        RunSnapshotFile::KeepAside(misfit);
        return std::nullopt;
    }
    return snapshot;
}

std::optional<RunSnapshot> RunResume::Take() {
    if (!_chosen) return std::nullopt;
    _chosen = false;
    return Offered();
}

}  // namespace Tezmo

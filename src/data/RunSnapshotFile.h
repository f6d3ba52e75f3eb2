#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/RunSnapshot.h"

namespace Tezmo {

// run.json in the data directory: the snapshot of the run in progress. Written as the store
// writes (temporary file, flush, rename), so a kill leaves the old snapshot or the new one.
class RunSnapshotFile {
public:
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    static std::filesystem::path Path();
    // True once the snapshot is on the disk; a failure is logged and the old file stays.
    static bool Write(const RunSnapshot& snapshot);
    // The stored snapshot; nothing when there is none. A file that cannot be read as a
    // snapshot of this version is kept aside and logged.
    static std::optional<RunSnapshot> Read();
    // Keeps the file aside (logged with `reason`): it cannot be played on.
    static void KeepAside(const std::string& reason);
    static void Remove();
    static bool Exists();
};

}  // namespace Tezmo

#pragma once

#include <optional>
#include <string>

#include "data/RunSnapshot.h"

namespace Tezmo {

// The run that closing the game interrupted: run.json, when it can be played on with these
// tables and has not been banked yet. The home screen offers it; the battle takes it up.
class RunResume {
public:
    RunResume() = delete;

    // The stored run that can be continued. A snapshot whose run was banked already is
    // removed; one that does not fit these tables (another table set, a wave, monster or
    // strength they lack) is kept aside and logged. Nothing in either case.
    static std::optional<RunSnapshot> Offered();
    // Why `snapshot` cannot be played on with the loaded tables; empty when it can.
    static std::string Misfit(const RunSnapshot& snapshot);

    // The player chose to continue: the next battle takes up the stored run.
    static void Choose() { _chosen = true; }
    // For the battle that starts: the run to take up, once; nothing for a new run.
    static std::optional<RunSnapshot> Take();

private:
    static inline bool _chosen = false;
};

}  // namespace Tezmo

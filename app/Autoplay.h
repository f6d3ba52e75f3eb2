#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "AutoplayBot.h"
#include "AutoplayProgress.h"

namespace host {

class GameDriver;

// Ending the process every few turns and going on in a fresh one, which must play on exactly
// as one process would have.
struct AutoplayInterruption {
    // Turns between two interruptions; 0 never interrupts.
    int every = 0;
    std::filesystem::path dataDir;
    // Ends this process and starts a fresh one that is handed the progress; it does not
    // return when it succeeds.
    std::function<void()> relaunch;
    // What the processes before this one played.
    std::optional<AutoplayProgress> resumed;
};

// Plays `runs` whole runs one after another in the running game (which must be at home) and
// writes one JSON line per run, then a summary line. Run k is played with seed `seed` + k.
// Returns 0, 1 when a run ended in an error, or 128 + the signal's number when the host was
// asked to stop (the run in play is written with the end "stopped").
int RunAutoplay(GameDriver& driver, int runs, uint64_t seed, std::ostream& out,
                AutoplayInterruption interruption = {});

// The JSON line of one run.
std::string RunLine(const RunRecord& record);
// The summary line of all runs; `wallSeconds` is the real time they took.
std::string SummaryLine(const std::vector<RunRecord>& records, double wallSeconds);

}  // namespace host

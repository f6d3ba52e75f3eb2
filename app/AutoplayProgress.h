#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AutoplayBot.h"

namespace host {

// What an autoplay session has played so far, kept in the data directory while its process
// is ended and a fresh one takes the run up again (--interrupt-every): the finished runs, the
// run in progress and the bot's own choices.
struct AutoplayProgress {
    std::vector<RunRecord> finished;
    RunRecord current;
    std::string choices;  // the bot's card-picking source
    double wallSeconds = 0.0;

    static std::filesystem::path Path(const std::filesystem::path& dataDir);
    // True once it is on the disk.
    bool Save(const std::filesystem::path& dataDir) const;
    // The progress kept in dataDir; nothing (logged when it is damaged) without one.
    static std::optional<AutoplayProgress> Load(const std::filesystem::path& dataDir);
    static void Remove(const std::filesystem::path& dataDir);
};

}  // namespace host

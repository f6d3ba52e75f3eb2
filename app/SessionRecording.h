#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "HostOptions.h"
#include "engine/replay/ReplayHeader.h"

namespace host {

// What a session records of where it started, and how a replay starts from the same place.
class SessionRecording {
public:
    // The game's frame without --size, the same in the window and headless.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // The header of a session about to start in the data directory (call before the save
    // is opened, so the files are as the session found them).
    static engine::ReplayHeader HeaderFor(const HostOptions& options, const std::string& version,
                                          const std::string& scene, std::optional<int> battleSpeed);
    // Records into --record's file or a new one in the data directory's replays. Why --record's
    // file cannot be written, or empty (a session the archive cannot record plays unrecorded).
    static std::string Start(const HostOptions& options, const engine::ReplayHeader& header);

    // Why this game cannot replay `header` (another version or other tables); empty if it can.
    static std::string Mismatch(const engine::ReplayHeader& header, const std::string& version);
    // Puts the header's save files into the data directory (removing those it had none of)
    // and sets the options the session was started with; an error message, or empty.
    static std::string Restore(const engine::ReplayHeader& header, HostOptions& options);
};

}  // namespace host

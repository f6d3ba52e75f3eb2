#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/replay/ReplayFrame.h"
#include "engine/replay/ReplayHeader.h"

namespace engine {

// Reads a whole replay: its header, then every frame up to the closing mark or up to the
// first damage. What was read before the damage is kept, and `problem` says where it stopped.
class ReplayReader {
public:
    enum class Status {
        Complete,    // every frame and the closing mark
        Damaged,     // frames up to `problem`
        NoReplay,    // no replay of this game at all (missing file, other magic, no header)
        OtherFormat  // a format version this game does not read
    };

    // The same from bytes (what a file holds).
    static ReplayReader FromBytes(std::string_view bytes);
    static ReplayReader FromFile(const std::filesystem::path& file);

    Status status() const { return _status; }
    const std::string& problem() const { return _problem; }
    uint64_t formatVersion() const { return _formatVersion; }
    const ReplayHeader& header() const { return _header; }
    const std::vector<ReplayFrame>& frames() const { return _frames; }

private:
    // Whether the stream came to its end.
    bool inflateAll(std::string_view compressed, std::string& out);
    void readRecords(std::string_view data);
    void stop(Status status, std::string problem);

    Status _status = Status::Complete;
    std::string _problem;
    uint64_t _formatVersion = 0;
    ReplayHeader _header;
    std::vector<ReplayFrame> _frames;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/RunSnapshot.h"

namespace Tezmo {

// The stored form of a run snapshot: one JSON object, "version" first. Reading checks every
// member's presence, type and range and never throws; a text of another version, or one
// that is not wholly a snapshot, is an error that names the first fault.
class RunSnapshotCodec {
public:
    struct Result {
        std::optional<RunSnapshot> snapshot;
        std::string error;
    };

    static std::string Write(const RunSnapshot& snapshot);
    static Result Read(std::string_view text);
};

}  // namespace Tezmo

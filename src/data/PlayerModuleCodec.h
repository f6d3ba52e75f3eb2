#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <optional>
#include <string>
#include <string_view>

#include "data/PlayerModule.h"

namespace Tezmo {

// The stored form of the player record: a JSON object with the members "languageId", "Coin",
// "HistoryWave" and "UpgradeId", in that order, each an integer, without white space.
// Reading never throws and keeps what it can: an absent member stays 0; a member of another
// name, or one whose value is not a 32-bit integer, is an error that spares the other members
// (that field stays 0); a text that is not one JSON object gives no record at all.
class PlayerModuleCodec {
public:
    struct Result {
        // Nothing for an empty text or one that is not a JSON object; otherwise the members
        // that could be read, even when `error` tells of others.
        std::optional<PlayerModule> record;
        std::string error;  // what is wrong with the text; empty when nothing
        // The fields whose stored value could not be read (they read 0).
        std::vector<std::string> skipped;

        bool Failed() const { return !error.empty(); }
        bool Skipped(std::string_view field) const {
            return std::find(skipped.begin(), skipped.end(), field) != skipped.end();
        }
    };

    static std::string Write(const PlayerModule& record);
    // An empty or white-space-only text gives nothing and no error.
    static Result Read(std::string_view text);
};

}  // namespace Tezmo

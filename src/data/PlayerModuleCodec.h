#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/PlayerModule.h"

namespace Tezmo {

// The stored form of the player record: a JSON object with the members "languageId", "Coin",
// "HistoryWave" and "UpgradeId", in that order, each an integer, without white space.
// Reading is strict and never throws: an absent member stays 0; a member of another name, a
// value that is not a 32-bit integer, or anything that is not one flat JSON object is an error.
class PlayerModuleCodec {
public:
    struct Result {
        std::optional<PlayerModule> record;  // nothing for an empty text or on an error
        std::string error;                   // what is wrong with the text; empty when nothing

        bool Failed() const { return !error.empty(); }
    };

    static std::string Write(const PlayerModule& record);
    // An empty or white-space-only text gives nothing and no error.
    static Result Read(std::string_view text);
};

}  // namespace Tezmo

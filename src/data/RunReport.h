#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tezmo {

// What one run came to, as the run report records it: totals only, so it can be appended
// to runs.jsonl at the end of the run and read by a balance pass later.
struct RunReport {
    struct StrengthTaken {
        int id = 0;
        int wave = 0;

        bool operator==(const StrengthTaken&) const = default;
    };

    std::optional<uint64_t> seed;  // unknown for a run abandoned from an earlier session
    int wave = 0;
    int turns = 0;
    int gold = 0;
    std::map<int, int> kills;                // monster id -> kills
    std::map<std::string, int> damageDealt;  // "attack", "skill:<id>", "chain:<id>", "bullet"
    std::map<std::string, int> damageTaken;  // "<monster id>:<weapon>" -> damage
    int longestChain = 0;
    std::vector<StrengthTaken> strengths;  // in the order they were taken
    bool revived = false;
    bool continued = false;  // taken up from run.json without its totals
    std::string end;         // "dead", "left" or "turn_limit"

    void AddDamageDealt(const std::string& source, int damage);
    void AddDamageTaken(int monsterId, const std::string& weapon, int damage);
    void AddKill(int monsterId) { ++kills[monsterId]; }
    void NoteChain(int length);
    // One JSON object on one line, without a line end.
    std::string ToJson() const;
    // The same object, to go into a larger file.
    nlohmann::ordered_json ToJsonValue() const;
    // A report as ToJson wrote it; nothing when the text is not wholly one (a damaged file).
    static std::optional<RunReport> FromJson(std::string_view text);
    // The same, from a value parsed as part of a larger file; however deep the value is nested.
    static std::optional<RunReport> FromJsonValue(const nlohmann::json& value);
    static std::optional<RunReport> FromJsonValue(const nlohmann::ordered_json& value);

    bool operator==(const RunReport&) const = default;
};

}  // namespace Tezmo

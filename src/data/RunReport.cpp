#include "data/RunReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Tezmo {

namespace {

template <typename Key>
nlohmann::ordered_json counts(const std::map<Key, int>& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if constexpr (std::is_same_v<Key, std::string>)
            out[key] = value;
        else
            out[std::to_string(key)] = value;
    }
    return out;
}

}  // namespace

void RunReport::AddDamageDealt(const std::string& source, int damage) {
    if (damage <= 0) return;
    damageDealt[source] += damage;
}

void RunReport::AddDamageTaken(int monsterId, const std::string& weapon, int damage) {
    if (damage <= 0) return;
    damageTaken[std::to_string(monsterId) + ":" + weapon] += damage;
}

void RunReport::NoteChain(int length) {
    longestChain = std::max(longestChain, length);
}

std::string RunReport::ToJson() const {
    nlohmann::ordered_json line;
    if (seed) line["seed"] = *seed;
    line["wave"] = wave;
    line["turns"] = turns;
    line["gold"] = gold;
    line["kills"] = counts(kills);
    line["damage_dealt"] = counts(damageDealt);
    line["damage_taken"] = counts(damageTaken);
    line["longest_chain"] = longestChain;
    line["strengths"] = nlohmann::ordered_json::array();
    for (const StrengthTaken& taken : strengths)
        line["strengths"].push_back({{"id", taken.id}, {"wave", taken.wave}});
    line["revived"] = revived;
    if (continued) line["continued"] = true;
    line["end"] = end;
    return line.dump();
}

}  // namespace Tezmo

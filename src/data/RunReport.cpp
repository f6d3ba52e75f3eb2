#include "data/RunReport.h"

#include <algorithm>
#include <charconv>
#include <climits>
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

// Reading stops at the first member that is not what ToJson writes.
struct Damaged {};

constexpr size_t kMostEntries = 100000;

template <typename Json>
int Count(const Json& value) {
    if (!value.is_number_integer() || value.template get<int64_t>() < 0 ||
        value.template get<int64_t>() > INT_MAX)
        throw Damaged{};
    return value.template get<int>();
}

template <typename Json>
int CountOf(const Json& line, const char* name) {
    const auto found = line.find(name);
    if (found == line.end()) throw Damaged{};
    return Count(*found);
}

template <typename Json>
const Json& Object(const Json& line, const char* name) {
    const auto found = line.find(name);
    if (found == line.end() || !found->is_object() || found->size() > kMostEntries) throw Damaged{};
    return *found;
}

template <typename Json>
std::map<std::string, int> Counts(const Json& line, const char* name) {
    std::map<std::string, int> out;
    for (const auto& [key, value] : Object(line, name).items())
        out[key] = Count(value);
    return out;
}

template <typename Json>
std::map<int, int> CountsById(const Json& line, const char* name) {
    std::map<int, int> out;
    for (const auto& [key, value] : Object(line, name).items()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc{} || end != key.data() + key.size()) throw Damaged{};
        out[id] = Count(value);
    }
    return out;
}

// Walks the parsed value without ever copying or printing it, so a value nested deep (a damaged
// or hostile file) costs no stack.
template <typename Json>
RunReport Read(const Json& line) {
    if (!line.is_object()) throw Damaged{};
    RunReport report;
    if (const auto seed = line.find("seed"); seed != line.end()) {
        if (!seed->is_number_unsigned()) throw Damaged{};
        report.seed = seed->template get<uint64_t>();
    }
    report.wave = CountOf(line, "wave");
    report.turns = CountOf(line, "turns");
    report.gold = CountOf(line, "gold");
    report.kills = CountsById(line, "kills");
    report.damageDealt = Counts(line, "damage_dealt");
    report.damageTaken = Counts(line, "damage_taken");
    report.longestChain = CountOf(line, "longest_chain");
    const auto strengths = line.find("strengths");
    if (strengths == line.end() || !strengths->is_array() || strengths->size() > kMostEntries)
        throw Damaged{};
    for (const Json& taken : *strengths) {
        if (!taken.is_object()) throw Damaged{};
        report.strengths.push_back({CountOf(taken, "id"), CountOf(taken, "wave")});
    }
    const auto revived = line.find("revived");
    if (revived == line.end() || !revived->is_boolean()) throw Damaged{};
    report.revived = revived->template get<bool>();
    if (const auto continued = line.find("continued"); continued != line.end()) {
        if (!continued->is_boolean()) throw Damaged{};
        report.continued = continued->template get<bool>();
    }
    const auto end = line.find("end");
    if (end == line.end() || !end->is_string()) throw Damaged{};
    report.end = end->template get<std::string>();
    return report;
}

template <typename Json>
std::optional<RunReport> ReadOrNothing(const Json& line) {
    try {
        return Read(line);
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<RunReport> RunReport::FromJson(std::string_view text) {
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded()) return std::nullopt;
    return ReadOrNothing(line);
}

std::optional<RunReport> RunReport::FromJsonValue(const nlohmann::json& value) {
    return ReadOrNothing(value);
}

std::optional<RunReport> RunReport::FromJsonValue(const nlohmann::ordered_json& value) {
    return ReadOrNothing(value);
}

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
    return ToJsonValue().dump();
}

nlohmann::ordered_json RunReport::ToJsonValue() const {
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
    return line;
}

}  // namespace Tezmo

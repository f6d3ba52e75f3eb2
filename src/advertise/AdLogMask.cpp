/*
 * Turns key and value pairs into one line for the log. Both Redact overloads share a template that
 * decides by key whether a value is shown or masked.
 */
#include "advertise/AdLogMask.h"

#include <array>

namespace Tezmo {

namespace {

bool IsHarmless(std::string_view key) {
    static constexpr std::array<std::string_view, 2> kHarmless = {"rewardName", "rewardAmount"};
    for (const auto harmless : kHarmless) {
        if (key == harmless) return true;
    }
    return false;
}

// Takes a map or a vector, as both yield pairs. The last pair is followed by a space too.
template <class Pairs>
std::string RedactPairs(const Pairs& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        out += key;
        out += ": ";
        out += IsHarmless(key) ? value : AdLogMask::Mask(value);
        out += ' ';
    }
    return out;
}

}  // namespace

std::string AdLogMask::Mask(std::string_view value) {
    if (value.empty()) return "(empty)";
    // Two characters would be half or more of so short a value: "abcd" gives "***", while "abcde"
    // gives "ab***".
    if (value.size() <= 4) return "***";
    return std::string(value.substr(0, 2)) + "***";
}

std::string AdLogMask::Redact(const std::map<std::string, std::string>& values) {
    return RedactPairs(values);
}

std::string AdLogMask::Redact(const std::vector<std::pair<std::string, std::string>>& values) {
    return RedactPairs(values);
}

}  // namespace Tezmo

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tezmo {

// What the ad code may write of keys, tokens and ids: never the value itself.
class AdLogMask {
public:
    // The first two characters and "***"; "***" alone for four characters or fewer;
    // "(empty)" for an empty value.
    static std::string Mask(std::string_view value);
    // "key: value" pairs with every value masked except those of harmless keys (the reward's
    // name and amount), in the map's order.
    static std::string Redact(const std::map<std::string, std::string>& values);
    static std::string Redact(const std::vector<std::pair<std::string, std::string>>& values);
};

}  // namespace Tezmo

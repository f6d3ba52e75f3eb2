#pragma once

#include <cstdint>
#include <limits>

namespace Tezmo {

// Integer arithmetic for amounts a player piles up (coins, gold, hit points, experience):
// at the ends of the int range it stops there instead of wrapping round to the other end.
class Saturating {
public:
    static constexpr int Add(int a, int b) { return Clamp(static_cast<int64_t>(a) + b); }
    static constexpr int Sub(int a, int b) { return Clamp(static_cast<int64_t>(a) - b); }
    static constexpr int Clamp(int64_t value) {
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};

}  // namespace Tezmo

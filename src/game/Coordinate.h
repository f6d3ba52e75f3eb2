#pragma once

#include <cstdint>

namespace Tezmo {

// Two integers that name a board cell (X = row, Y = col) or, in an actor's footprint, an
// offset from its anchor cell (X columns to the right, Y rows upward). Which reading holds is
// up to the code that uses it; the value itself is only the pair.
struct Coordinate {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr Coordinate() = default;
    constexpr Coordinate(int32_t row, int32_t col) : X(row), Y(col) {}

    friend constexpr bool operator==(const Coordinate&, const Coordinate&) = default;
};

}  // namespace Tezmo

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tezmo {

// The arithmetic of the battle screen's bars and labels, kept apart so it reads (and is
// tested) on its own.
class HudNumbers {
public:
    HudNumbers() = delete;

    // value / max as a float; 0 when max is 0 or less (a record without hit points).
    static float Fraction(int32_t value, int32_t max);
    // Clamped to 0..1; a value that is not a number gives 0.
    static float Clamp01(float value);
    // The label's text as a whole number; 0 when it does not hold one.
    static int32_t ParseCount(std::string_view text);
    // The smallest integer not below `value`, as the damage model takes it: the labels show
    // the numbers the blows use (0.1 + 0.1 + 0.1 of critical chance reads +31 %, since that
    // sum times 100 lies just above 30 in single precision); 0 for a value that is not finite.
    static int32_t CeilToInt(float value);
    // A multiplier the blows apply as it stands (critical damage) in whole percent, rounded up
    // once noise of the float product below a thousandth is dropped: 0.15 reads 15, not 16.
    static int32_t MultiplierPercent(float fraction);
    // General number formatting with at most 7 significant digits (30, 12.5, 0.1).
    static std::string General(float value);
};

}  // namespace Tezmo

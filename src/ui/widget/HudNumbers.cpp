#include "ui/widget/HudNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/system/DamageSystem.h"

namespace Tezmo {

namespace {

// Below this a float product is taken for its nearest whole number before rounding up.
constexpr float kNoise = 0.001f;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

float HudNumbers::Fraction(int32_t value, int32_t max) {
    if (max <= 0) return 0.0f;
    return static_cast<float>(value) / static_cast<float>(max);
}

float HudNumbers::Clamp01(float value) {
    // The negated test also catches NaN, for which every ordered comparison is false.
    if (!(value > 0.0f)) return 0.0f;
    return value < 1.0f ? value : 1.0f;
}

int32_t HudNumbers::ParseCount(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but not a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: "12a" stops at the letter and gives 0, as does a number
    // too large for int32_t.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

int32_t HudNumbers::CeilToInt(float value) {
    if (!std::isfinite(value)) return 0;
    return DamageSystem::Ceil(value);
}

int32_t HudNumbers::MultiplierPercent(float fraction) {
    const float value = fraction * 100.0f;
    if (!std::isfinite(value)) return 0;
    const float nearest = std::round(value);
    const float whole = std::fabs(value - nearest) < kNoise ? nearest : std::ceil(value);
    // 2^31 is a float and the first one past int; int's own end is not a float.
    constexpr float kLimit = 2147483648.0f;
    if (whole >= kLimit) return std::numeric_limits<int32_t>::max();
    if (whole < -kLimit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

std::string HudNumbers::General(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace Tezmo

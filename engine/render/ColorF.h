#pragma once

#include <algorithm>
#include <cmath>

#include "engine/backend/Color.h"

namespace engine {

// A colour with float channels in [0, 1] (straight alpha), for sprites and materials, where
// tweens and pulses need more than 8 bits of steps.
struct ColorF {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const ColorF&) const = default;
    constexpr ColorF operator*(const ColorF& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }

    static constexpr ColorF White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr ColorF FromColor(Color c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    // The 8-bit colour, each channel clamped to [0, 1] first.
    Color ToColor() const {
        const auto byte = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

}  // namespace engine

#pragma once

namespace engine {

// An axis-aligned rectangle in pixels: (x, y) is the top-left corner, y grows downwards.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const RectF&) const = default;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include "engine/backend/Color.h"

namespace engine {

// Colour arithmetic and parsing for the UI.
class UiColor {
public:
    UiColor() = delete;

    // Channel by channel, as 0..1 values.
    static Color Multiply(Color a, Color b);
    // `color` with its alpha multiplied by `factor` (clamped to 0..1).
    static Color FadeBy(Color color, float factor);
    // "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); nothing for anything else.
    static std::optional<Color> ParseHex(std::string_view text);
};

}  // namespace engine

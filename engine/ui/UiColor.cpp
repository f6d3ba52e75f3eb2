/*
 * Does integer arithmetic on 8-bit colour channels and reads colours from hex text.
 */
#include "engine/ui/UiColor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t MulChannel(uint8_t a, uint8_t b) {
    // The product is an int, so it cannot wrap, and adding 127 rounds to nearest: 128 * 127 =
    // 16256 is 63.75 times 255 and gives 64, not 63.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color UiColor::Multiply(Color a, Color b) {
    return {MulChannel(a.r, b.r), MulChannel(a.g, b.g), MulChannel(a.b, b.b), MulChannel(a.a, b.a)};
}

Color UiColor::FadeBy(Color color, float factor) {
    // A factor that is not finite leaves the alpha unchanged; clamp alone would pass NaN on to
    // lround.
    const float f = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 1.0f;
    color.a = static_cast<uint8_t>(std::lround(color.a * f));
    return color;
}

std::optional<Color> UiColor::ParseHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha keeps 255 for the short form, whose seven characters fill just three channels.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine

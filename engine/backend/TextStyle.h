#pragma once

#include <filesystem>
#include <string>

#include "engine/backend/Color.h"
#include "engine/backend/TextAlign.h"

namespace engine {

// How TextRasterizer sets a text. Plain text takes `color`; spans carry their own.
struct TextStyle {
    // A font family name looked up with fontconfig (a close match is used when it is missing).
    std::string family = "WenQuanYi Micro Hei";
    // A font file; when set it is used instead of `family`.
    std::filesystem::path fontFile;
    // The font size in pixels (clamped to 1..512).
    int pixelSize = 32;
    Color color = Color::White();
    // Lines break at spaces and between CJK characters to stay within this many pixels;
    // 0 breaks only at '\n'. A word wider than the width is broken between characters.
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    // Distance between baselines as a multiple of the font's line height.
    float lineSpacing = 1.0f;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/backend/TextMetrics.h"
#include "engine/backend/Texture.h"

namespace engine {

// Where one visible character was set in the texture (pixels, top-left origin), and the
// index of the span it came from.
struct GlyphBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    size_t span = 0;
};

// A text set into a texture: texture is metrics.width x metrics.height pixels, or null for
// text that draws nothing (empty, or no usable font). `glyphs` holds a box per character
// that is not a space, in reading order, so effects can colour the text glyph by glyph.
struct RenderedText {
    std::shared_ptr<Texture> texture;
    TextMetrics metrics;
    std::vector<GlyphBox> glyphs;
};

}  // namespace engine

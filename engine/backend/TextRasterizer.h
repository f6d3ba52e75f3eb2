#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/backend/RenderDevice.h"
#include "engine/backend/RenderedText.h"
#include "engine/backend/TextMetrics.h"
#include "engine/backend/TextSpan.h"
#include "engine/backend/TextStyle.h"

namespace engine {

// Sets UTF-8 text (Latin, CJK, kana) with SDL2_ttf into textures of one RenderDevice.
// Fonts are found with fontconfig and opened once per (file, size); a rendered text is kept
// in a cache keyed by everything that changes its pixels, so an unchanged label costs nothing
// per frame. Measure and Render agree: the texture has exactly the measured size.
class TextRasterizer {
public:
    // `cacheCapacity`: how many rendered texts are kept; the least recently used goes first.
    explicit TextRasterizer(RenderDevice& device, size_t cacheCapacity = 512);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Size and line count of the text once wrapped; all zero for empty text or no font.
    TextMetrics Measure(std::string_view utf8, const TextStyle& style);
    TextMetrics Measure(std::span<const TextSpan> spans, const TextStyle& style);
    // The text as a texture (served from the cache when it was rendered before).
    RenderedText Render(std::string_view utf8, const TextStyle& style);
    RenderedText Render(std::span<const TextSpan> spans, const TextStyle& style);

    // Whether a font for the style can be opened (fontconfig match or the given file).
    bool HasFont(const TextStyle& style);
    size_t CachedTextCount() const;
    size_t RenderCount() const;  // texts actually rasterised (cache misses)
    void ClearCache();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine

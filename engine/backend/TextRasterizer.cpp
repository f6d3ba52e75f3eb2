#include "engine/backend/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/backend/FontLocator.h"
#include "engine/backend/TextLayout.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

// NaN would pass through std::clamp unchanged and reach the rounding in LineStep, so non-finite
// values are replaced first.
float SaneLineSpacing(float spacing) {
    if (!std::isfinite(spacing)) return 1.0f;
    return std::clamp(spacing, 0.1f, 10.0f);
}

// Joins the layout settings and each span's colour and text into one string. The style's own
// colour is left out because drawing reads only the span colours, so a plain string and an equal
// single span share an entry.
std::string CacheKey(std::span<const TextSpan> spans, const TextStyle& style) {
    std::string key =
        fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f", style.family, style.fontFile.string(),
                    style.pixelSize, style.wrapWidth, static_cast<int>(style.align),
                    std::bit_cast<uint32_t>(SaneLineSpacing(style.lineSpacing)));
    for (const TextSpan& span : spans) {
        key.push_back(static_cast<char>(span.color.r));
        key.push_back(static_cast<char>(span.color.g));
        key.push_back(static_cast<char>(span.color.b));
        key.push_back(static_cast<char>(span.color.a));
        key += span.text;
        key.push_back('\x1e');
    }
    return key;
}

// Copies a rendered run into the canvas, keeping the more opaque pixel where runs overlap
// (glyph overhang across colour changes) so no edge is darkened by blending onto nothing.
void Merge(RgbaImage& canvas, SDL_Surface* run, int left, int top) {
    // RGBA32 means the bytes lie in memory as r, g, b, a on any endianness, matching the canvas,
    // so whole pixels can be copied and byte 3 is alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const int cy = top + y;
        // Glyph parts that reach past the measured canvas are cut off here and in the column check
        // below.
        if (cy < 0 || cy >= canvas.height) continue;
        // Rows are stepped by pitch because SDL may pad them beyond four bytes per pixel.
        const uint8_t* row = source + static_cast<size_t>(rgba->pitch) * y;
        for (int x = 0; x < rgba->w; ++x) {
            const int cx = left + x;
            if (cx < 0 || cx >= canvas.width) continue;
            uint8_t* dst = &canvas.pixels[(static_cast<size_t>(cy) * canvas.width + cx) * 4];
            const uint8_t* src = row + static_cast<size_t>(x) * 4;
            // On equal alpha the pixel drawn earlier stays. With alpha 90 on the canvas, an
            // incoming 200 replaces all four bytes and an incoming 60 is dropped.
            if (src[3] > dst[3]) std::copy(src, src + 4, dst);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

struct TextRasterizer::Impl {
    using FontKey = std::tuple<std::string, int, int>;  // file, face index, pixel size
    using CacheList = std::list<std::pair<std::string, RenderedText>>;

    RenderDevice& device;
    size_t capacity;
    bool ttfReady = false;
    FontLocator locator;
    std::map<FontKey, TTF_Font*> fonts;  // null where opening failed, so it is tried once
    CacheList recent;                    // most recently used first
    // Index into `recent`. List iterators survive splicing and the removal of other entries, so
    // they can be stored here.
    std::unordered_map<std::string, CacheList::iterator> cached;
    size_t renders = 0;

    Impl(RenderDevice& d, size_t c) : device(d), capacity(std::max<size_t>(c, 1)) {
        ttfReady = TTF_Init() == 0;
        if (!ttfReady) Log::Error("text: SDL_ttf did not start: {}", TTF_GetError());
        if (ttfReady) locator.SetFaceCheck(&DrawsAGlyph);
    }

    // A face is trusted from the memo only when SDL_ttf opens it and draws a letter with it.
    static bool DrawsAGlyph(const FontLocator::Face& face) {
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
        if (!font) return false;
        SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, "A", SDL_Color{255, 255, 255, 255});
        const bool drawn = glyph && glyph->w > 0 && glyph->h > 0;
        if (glyph) SDL_FreeSurface(glyph);
        TTF_CloseFont(font);
        return drawn;
    }

    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last, and only to
    // balance a successful TTF_Init.
    ~Impl() {
        recent.clear();
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        if (ttfReady) TTF_Quit();
    }

    // Returns a font owned by `fonts`, which callers must not close, or null when SDL_ttf did not
    // start, no family matches or the file cannot be opened. A failed family lookup is not
    // remembered here, unlike a failed open.
    TTF_Font* FontFor(const TextStyle& style) {
        if (!ttfReady) return nullptr;
        FontLocator::Face face{style.fontFile, 0, {}};
        if (style.fontFile.empty()) {
            auto found = locator.Find(style.family);
            if (!found) return nullptr;
            face = *found;
        }
        // Clamping before the key is built lets sizes 512 and 600 share one open font.
        const int size = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
        FontKey key{face.file.string(), face.index, size};
        if (auto open = fonts.find(key); open != fonts.end()) return open->second;
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
        if (!font) Log::Error("text: cannot open font {}: {}", face.file.string(), TTF_GetError());
        fonts.emplace(std::move(key), font);
        return font;
    }

    static std::vector<TextLayout::Line> Layout(std::span<const TextSpan> spans,
                                                const TextStyle& style, TTF_Font* font) {
        const TextLayout::Measure measure = [font](std::string_view text) {
            if (text.empty()) return 0;
            // SDL_ttf needs a terminated string, which a view into a longer text does not provide.
            const std::string owned(text);
            int w = 0;
            int h = 0;
            return TTF_SizeUTF8(font, owned.c_str(), &w, &h) == 0 ? w : 0;
        };
        return TextLayout::Break(spans, style.wrapWidth, measure);
    }

    // Pixels from the top of one line to the next: a line skip of 40 with spacing 1.25 gives 50.
    // The minimum of 1 keeps successive lines from landing on the same row.
    static int LineStep(TTF_Font* font, const TextStyle& style) {
        const float step = TTF_FontLineSkip(font) * SaneLineSpacing(style.lineSpacing);
        return std::max(1, static_cast<int>(std::lround(step)));
    }

    static TextMetrics MetricsOf(const std::vector<TextLayout::Line>& lines, TTF_Font* font,
                                 const TextStyle& style) {
        if (lines.empty()) return {};
        TextMetrics metrics;
        metrics.lineCount = static_cast<int>(lines.size());
        metrics.lastLineLength = TextLayout::CharacterCount(lines.back());
        for (const auto& line : lines)
            metrics.width = std::max(metrics.width, line.width);
        metrics.height = (metrics.lineCount - 1) * LineStep(font, style) + TTF_FontHeight(font);
        return metrics;
    }

    TextMetrics Measure(std::span<const TextSpan> spans, const TextStyle& style) {
        TTF_Font* font = FontFor(style);
        if (!font) return {};
        return MetricsOf(Layout(spans, style, font), font, style);
    }

    static int LineLeft(const TextLayout::Line& line, int width, TextAlign align) {
        switch (align) {
            case TextAlign::Left:
                return 0;
            case TextAlign::Center:
                return (width - line.width) / 2;
            case TextAlign::Right:
                return width - line.width;
        }
        return 0;
    }

    // The boxes of the characters of one segment set from (x, y), spaces left out.
    static void AddGlyphs(std::vector<GlyphBox>& glyphs, TTF_Font* font,
                          const TextLayout::Segment& segment, int x, int y) {
        const std::string& text = segment.text;
        const int height = TTF_FontHeight(font);
        int before = 0;
        for (size_t at = 0; at < text.size();) {
            const size_t length = TextLayout::CodePointLength(std::string_view(text).substr(at));
            at += length;
            int after = 0;
            int h = 0;
            if (TTF_SizeUTF8(font, text.substr(0, at).c_str(), &after, &h) != 0) after = before;
            const char32_t c =
                TextLayout::DecodeCodePoint(std::string_view(text).substr(at - length));
            if (after > before && c != U' ' && c != U'\u3000')
                glyphs.push_back({x + before, y, after - before, height, segment.span});
            before = after;
        }
    }

    RenderedText Rasterize(std::span<const TextSpan> spans, const TextStyle& style) {
        TTF_Font* font = FontFor(style);
        if (!font) return {};
        const auto lines = Layout(spans, style, font);
        RenderedText result{nullptr, MetricsOf(lines, font, style), {}};
        if (result.metrics.width <= 0 || result.metrics.height <= 0) return result;
        RgbaImage canvas{result.metrics.width, result.metrics.height, {}};
        canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height * 4, 0);
        const int step = LineStep(font, style);
        for (size_t i = 0; i < lines.size(); ++i) {
            int x = LineLeft(lines[i], canvas.width, style.align);
            for (const auto& segment : lines[i].segments) {
                const Color c = spans[segment.span].color;
                SDL_Surface* run = TTF_RenderUTF8_Blended(font, segment.text.c_str(),
                                                          SDL_Color{c.r, c.g, c.b, c.a});
                if (run) {
                    Merge(canvas, run, x, static_cast<int>(i) * step);
                    SDL_FreeSurface(run);
                }
                AddGlyphs(result.glyphs, font, segment, x, static_cast<int>(i) * step);
                x += segment.width;
            }
        }
        ++renders;
        result.texture = device.CreateTexture(canvas);
        return result;
    }

    RenderedText Render(std::span<const TextSpan> spans, const TextStyle& style) {
        std::string key = CacheKey(spans, style);
        if (auto hit = cached.find(key); hit != cached.end()) {
            // Moves the entry to the front without copying it; the iterator stored in `cached`
            // stays valid.
            recent.splice(recent.begin(), recent, hit->second);
            return hit->second->second;
        }
        RenderedText text = Rasterize(spans, style);
        // The list keeps its own copy of the key so that eviction can find the matching index
        // entry.
        recent.emplace_front(key, text);
        cached.emplace(std::move(key), recent.begin());
        if (recent.size() > capacity) {
            // The index entry goes first, since its key is read from the list node that pop_back
            // destroys.
            cached.erase(recent.back().first);
            recent.pop_back();
        }
        return text;
    }
};

TextRasterizer::TextRasterizer(RenderDevice& device, size_t cacheCapacity)
    : _impl(std::make_unique<Impl>(device, cacheCapacity)) {}

TextRasterizer::~TextRasterizer() = default;

TextMetrics TextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
    const TextSpan span{std::string(utf8), style.color};
    return _impl->Measure(std::span(&span, 1), style);
}

TextMetrics TextRasterizer::Measure(std::span<const TextSpan> spans, const TextStyle& style) {
    return _impl->Measure(spans, style);
}

RenderedText TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    const TextSpan span{std::string(utf8), style.color};
    return _impl->Render(std::span(&span, 1), style);
}

RenderedText TextRasterizer::Render(std::span<const TextSpan> spans, const TextStyle& style) {
    return _impl->Render(spans, style);
}

// Opens the font as a side effect and keeps it, so a later Measure or Render with this style finds
// it ready.
bool TextRasterizer::HasFont(const TextStyle& style) {
    return _impl->FontFor(style) != nullptr;
}

size_t TextRasterizer::CachedTextCount() const {
    return _impl->recent.size();
}

size_t TextRasterizer::RenderCount() const {
    return _impl->renders;
}

// Drops only the rendered texts; open fonts and the render count remain.
void TextRasterizer::ClearCache() {
    _impl->cached.clear();
    _impl->recent.clear();
}

}  // namespace engine

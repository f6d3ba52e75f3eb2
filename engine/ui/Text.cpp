#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/TextRasterizer.h"
#include "engine/backend/Texture.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

namespace {

constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 512;

int ClampSize(int size) {
    return std::clamp(size, kMinFontSize, kMaxFontSize);
}

// Anchors count row by row from the upper left, three to a row: index 5 is column 2 (right), row 1
// (middle).
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

TextAlign AlignOf(TextAnchor anchor) {
    switch (Column(anchor)) {
        case 1:
            return TextAlign::Center;
        case 2:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

int Pixels(float units) {
    return std::max(0, static_cast<int>(std::lround(units)));
}

// Half a canvas unit of slack for texts that land exactly on the rectangle's edge.
constexpr float kSlack = 0.5f;

// What a measurement in pixels comes to in canvas units.
int Units(int pixels, float scale) {
    return static_cast<int>(std::lround(static_cast<float>(pixels) / scale));
}

}  // namespace

Text::Text() : _family(FontLibrary::kDefaultFamily) {
    SetRaycastTarget(false);
}

void Text::SetFont(std::string font) {
    // The family is looked up first because the move below leaves `font` without its text.
    _family = FontLibrary::Instance().FamilyOf(font);
    _font = std::move(font);
}

void Text::SetFontSize(int size) {
    _fontSize = ClampSize(size);
}

void Text::SetBestFitRange(int minSize, int maxSize) {
    // A reversed range such as (40, 10) is stored as 10..40, which the downward search in
    // BestFitSizeAt depends on.
    _minSize = ClampSize(std::min(minSize, maxSize));
    _maxSize = ClampSize(std::max(minSize, maxSize));
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = std::isfinite(spacing) && spacing > 0.0f ? spacing : 1.0f;
}

std::vector<TextSpan> Text::Spans() const {
    if (!_richText) return {{_text, color()}};
    return TextMarkup::Parse(_text, color());
}

std::vector<TextSpan> Text::RasterSpans(bool white) const {
    Color base = white ? Color::White() : color();
    // An opaque base also keeps a fade out of the RenderKey, so the texture is reused.
    base.a = 255;  // the label's own alpha is applied when drawing
    std::vector<TextSpan> spans =
        _richText ? TextMarkup::Parse(_text, base) : std::vector<TextSpan>{{_text, base}};
    // Mark-up colours would mix with the modifier's vertex colours, so they become white too; each
    // run keeps its own alpha.
    if (white) {
        for (TextSpan& span : spans)
            span.color = {255, 255, 255, span.color.a};
    }
    return spans;
}

TextStyle Text::StyleAt(int pixelSize, int wrapWidth) const {
    TextStyle style;
    style.family = _family;
    style.pixelSize = ClampSize(pixelSize);
    style.wrapWidth = wrapWidth;
    style.align = AlignOf(_alignment);
    style.lineSpacing = _lineSpacing;
    return style;
}

float Text::CurrentCanvasScale() {
    const float scale = Canvas::ScaleFor(Canvas::CurrentViewport());
    // Callers divide by this scale, so it must not be zero.
    return scale > 0.0f ? scale : 1.0f;
}

int Text::PixelSizeAt(int size, float scale) {
    // Size 32 at scale 1.5 is drawn at 48 pixels; at scale 0.01 it rounds to 0 and is raised to 1.
    return ClampSize(static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

TextMetrics Text::MeasureDrawn(int size, float scale) const {
    TextRasterizer* rasterizer = Graphics::Text();
    if (!rasterizer || _text.empty()) return {};
    const auto spans = RasterSpans(false);
    return rasterizer->Measure(spans, StyleAt(PixelSizeAt(size, scale), WrapPixels(scale)));
}

int Text::WrapPixels(float scale) const {
    return _singleLine ? 0 : Pixels(rectTransform().size().x * scale);
}

TextMetrics Text::MeasureAt(int size) const {
    const float scale = CurrentCanvasScale();
    const TextMetrics drawn = MeasureDrawn(size, scale);
    return {Units(drawn.width, scale), Units(drawn.height, scale), drawn.lineCount,
            drawn.lastLineLength};
}

bool Text::FitsAt(int size) const {
    return FitsAt(size, CurrentCanvasScale());
}

bool Text::FitsAt(int size, float scale) const {
    const Vector2 box = rectTransform().size();
    const TextMetrics m = MeasureDrawn(size, scale);
    // Compared in pixels, with the slack scaled too: a box 100 wide at scale 2 admits 201 pixels.
    return m.width <= (box.x + kSlack) * scale && m.height <= (box.y + kSlack) * scale;
}

int Text::BestFitSize() {
    return BestFitSizeAt(CurrentCanvasScale());
}

int Text::BestFitSizeAt(float scale) {
    if (!Graphics::Text()) return _maxSize;
    FitKey key{_text,        _family,   rectTransform().size(),
               scale,        _minSize,  _maxSize,
               _lineSpacing, _richText, _singleLine};
    if (_fitKey && *_fitKey == key) return _fitSize;
    int size = _minSize;
    for (int s = _maxSize; s >= _minSize; --s) {
        if (FitsAt(s, scale)) {
            size = s;
            break;
        }
    }
    _fitKey = std::move(key);
    _fitSize = size;
    return size;
}

int Text::EffectiveSizeAt(float scale) {
    return _bestFit ? BestFitSizeAt(scale) : _fontSize;
}

int Text::effectiveFontSize() {
    return EffectiveSizeAt(CurrentCanvasScale());
}

float Text::preferredHeight() {
    return static_cast<float>(MeasureAt(effectiveFontSize()).height);
}

float Text::preferredWidth() {
    TextRasterizer* rasterizer = Graphics::Text();
    if (!rasterizer || _text.empty()) return 0.0f;
    const auto spans = RasterSpans(false);
    const float scale = CurrentCanvasScale();
    // Wrap width 0 sets the text unwrapped. With best fit on, the font size still comes from the
    // present rectangle, so the result depends on it.
    const TextStyle style = StyleAt(PixelSizeAt(effectiveFontSize(), scale), 0);
    return static_cast<float>(Units(rasterizer->Measure(spans, style).width, scale));
}

int Text::lineCount() {
    return MeasureAt(effectiveFontSize()).lineCount;
}

RectF Text::drawnBlock() const {
    // The metrics are those of the last draw, while the rectangle and alignment are read as they
    // are now.
    if (_drawnScale <= 0.0f) return {};
    return BlockRect(_rendered.metrics, _drawnScale);
}

RectF Text::BlockRect(const TextMetrics& metrics, float scale) const {
    const RectTransform& rect = rectTransform();
    const Vector2 block{metrics.width / scale, metrics.height / scale};
    const Vector2 lo = rect.localMin();
    const Vector2 box = rect.size();
    const float columnShare[3] = {0.0f, 0.5f, 1.0f};
    // Shares of the free space below the block; y grows upward, so upper rows take all of it.
    const float rowShare[3] = {1.0f, 0.5f, 0.0f};  // upper, middle, lower
    // In a 200 x 100 box with a centred pivot, an 80 x 40 block set MiddleRight starts at (-100 +
    // 120, -50 + 30) = (20, -20). A block larger than the box makes the free space negative: upper
    // text then overflows downward, centred text on both sides.
    return {lo.x + (box.x - block.x) * columnShare[Column(_alignment)],
            lo.y + (box.y - block.y) * rowShare[Row(_alignment)], block.x, block.y};
}

void Text::Draw(UiDrawContext& context) {
    _drawnScale = 0.0f;
    TextRasterizer* rasterizer = context.text();
    if (!rasterizer || _text.empty() || context.scale() <= 0.0f) return;
    const bool white = hasVertexModifier();
    Color base = color();
    base.a = 255;
    RenderKey key{_text,
                  _family,
                  PixelSizeAt(EffectiveSizeAt(context.scale()), context.scale()),
                  WrapPixels(context.scale()),
                  static_cast<int>(_alignment),
                  _lineSpacing,
                  base,
                  _richText,
                  white};
    if (!_renderedKey || !(*_renderedKey == key)) {
        const auto spans = RasterSpans(white);
        _rendered = rasterizer->Render(spans, StyleAt(key.pixelSize, key.wrapWidth));
        _renderedKey = std::move(key);
    }
    if (!_rendered.texture) return;
    _drawnScale = context.scale();
    DrawBlock(context, _rendered);
}

void Text::DrawBlock(UiDrawContext& context, const RenderedText& rendered) const {
    const RectF area = BlockRect(rendered.metrics, context.scale());
    const Vector2 min{area.x, area.y};
    const Vector2 block{area.w, area.h};
    const UiMatrix matrix = rectTransform().CanvasMatrix();
    const Color own = UiColor::Multiply(color(), stateTint());
    if (!_modifier) {
        const Color tint = UiColor::FadeBy({255, 255, 255, own.a}, context.groupAlpha());
        context.DrawQuad(
            rendered.texture.get(), matrix, min, block, {0, 0, 1, 1},
            UiColor::Multiply(tint, {stateTint().r, stateTint().g, stateTint().b, 255}));
        return;
    }
    std::vector<UiVertex> mesh;
    std::vector<Vector2> uvs;
    GlyphMesh(rendered, area, mesh, uvs);
    _modifier(mesh);
    const size_t quads = std::min(mesh.size(), uvs.size()) / 4;
    if (quads == 0) return;
    std::vector<Vertex> vertices(quads * 4);
    std::vector<int> indices;
    indices.reserve(quads * 6);
    for (size_t i = 0; i < quads * 4; ++i) {
        const Color c = UiColor::Multiply(mesh[i].color, stateTint());
        vertices[i] = {mesh[i].position, UiColor::FadeBy(c, context.groupAlpha()), uvs[i]};
    }
    for (size_t q = 0; q < quads; ++q) {
        const int first = static_cast<int>(q * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(first + corner);
    }
    context.DrawMesh(rendered.texture.get(), matrix, vertices, indices);
}

void Text::GlyphMesh(const RenderedText& rendered, const RectF& area, std::vector<UiVertex>& mesh,
                     std::vector<Vector2>& uvs) const {
    // Each glyph starts in the colour its mark-up gives it (the label's colour without any).
    const std::vector<TextSpan> spans = RasterSpans(false);
    const float w = static_cast<float>(std::max(1, rendered.metrics.width));
    const float h = static_cast<float>(std::max(1, rendered.metrics.height));
    for (const GlyphBox& glyph : rendered.glyphs) {
        const Color start = glyph.span < spans.size() ? spans[glyph.span].color : color();
        const float u0 = glyph.x / w;
        const float u1 = (glyph.x + glyph.w) / w;
        const float v0 = glyph.y / h;
        const float v1 = std::min(1.0f, (glyph.y + glyph.h) / h);
        // Texture rows grow downwards, node space upwards.
        const float left = area.x + u0 * area.w;
        const float right = area.x + u1 * area.w;
        const float top = area.y + (1.0f - v0) * area.h;
        const float bottom = area.y + (1.0f - v1) * area.h;
        mesh.push_back({{left, bottom}, start});
        mesh.push_back({{left, top}, start});
        mesh.push_back({{right, top}, start});
        mesh.push_back({{right, bottom}, start});
        uvs.insert(uvs.end(), {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}});
    }
}

}  // namespace engine

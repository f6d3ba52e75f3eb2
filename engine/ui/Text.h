#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/RectF.h"
#include "engine/backend/RenderedText.h"
#include "engine/backend/TextMetrics.h"
#include "engine/backend/TextSpan.h"
#include "engine/backend/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiVertex.h"

namespace engine {

// A UTF-8 label (Latin, CJK, kana) set by the attached TextRasterizer, wrapped to the width of
// its rectangle and placed in it by its alignment. Colour mark-up (TextMarkup) is honoured
// while richText is on. Sizes are canvas units; the text is rasterised at the canvas scale
// and kept until something that changes its pixels changes (the colour's alpha is applied
// when drawing, so fading a label costs nothing). Without an attached rasteriser a label
// keeps its state, measures as empty and draws nothing.
//
// Best fit: the label is set at the largest size between minSize and maxSize at which the
// wrapped text fits the rectangle (the minimum when none does). A text is measured as it is
// drawn: at the pixel size its canvas size rounds to on the current canvas, wrapped at the
// rectangle's width in pixels, so a text that fits is drawn on the lines it was measured on.
//
// Vertex modifier: a hook that sees the text's glyphs as quads of four UiVertex each
// (bottom-left, top-left, top-right, bottom-right, in reading order; colours start as the
// glyph's mark-up colour, else the label's colour) and may recolour them, for gradients. While
// one is set the glyphs are set in white and take the vertex colours.
//
// Template fields: "text", "font" ("Fonts/<name>" descriptor or a family name), "fontSize",
// "color", "alignment" (a TextAnchor name such as "MiddleCenter", or its index 0..8),
// "bestFit" (bool), "minSize", "maxSize", "lineSpacing" (multiple of the line height),
// "richText" (bool), "singleLine" (bool), "raycastTarget" (bool; labels default to false in
// templates).
class Text : public Graphic {
public:
    using VertexModifier = std::function<void(std::vector<UiVertex>&)>;

    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The font as given ("Fonts/<name>" or a family) and the family it resolves to.
    const std::string& font() const { return _font; }
    const std::string& fontFamily() const { return _family; }
    void SetFont(std::string font);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit) { _bestFit = bestFit; }
    int minSize() const { return _minSize; }
    int maxSize() const { return _maxSize; }
    // Sizes are clamped to 1..512 and put in order.
    void SetBestFitRange(int minSize, int maxSize);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool richText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    // A single-line label never wraps: best fit shrinks it until its one line fits the width
    // (a title in its ribbon, a button's caption).
    bool singleLine() const { return _singleLine; }
    void SetSingleLine(bool singleLine) { _singleLine = singleLine; }

    // The runs of the text with their colours (mark-up parsed when richText is on).
    std::vector<TextSpan> Spans() const;
    // The size the label is set at: the best-fit size, or fontSize.
    int effectiveFontSize();
    // The best-fit size for the current text and rectangle (maxSize without a rasteriser).
    int BestFitSize();
    // The text set at `size` as the current canvas draws it, wrapped to the rectangle's
    // width, in canvas units.
    TextMetrics MeasureAt(int size) const;
    // Whether the text set at `size` fits the rectangle as the current canvas draws it.
    bool FitsAt(int size) const;

    // Output pixels per canvas unit of the canvas as it is drawn now (1 without a device).
    static float CurrentCanvasScale();
    // The pixel size a text of canvas size `size` is drawn at, `scale` pixels per unit.
    static int PixelSizeAt(int size, float scale);
    // Height and line count at the effective size; width of the longest unwrapped line.
    float preferredHeight();
    float preferredWidth();
    int lineCount();
    // The text block as last drawn, in the rectangle's local units (the space of localMin and
    // size, before the node's transform; x, y is the lower-left corner, y grows upwards), and its
    // line count: what a viewer actually sees, after rounding to the pixel size of the canvas.
    // Empty before the first draw and after a draw with nothing to show.
    RectF drawnBlock() const;
    int drawnLineCount() const { return _drawnScale > 0.0f ? _rendered.metrics.lineCount : 0; }
    // The characters (spaces aside) on the last line as last drawn.
    int drawnLastLineLength() const {
        return _drawnScale > 0.0f ? _rendered.metrics.lastLineLength : 0;
    }

    void SetVertexModifier(VertexModifier modifier) { _modifier = std::move(modifier); }
    void ClearVertexModifier() { _modifier = nullptr; }
    bool hasVertexModifier() const { return static_cast<bool>(_modifier); }

    void Draw(UiDrawContext& context) override;

private:
    // What decides the pixels of the rendered text.
    struct RenderKey {
        std::string text;
        std::string family;
        int pixelSize = 0;
        int wrapWidth = 0;
        int align = 0;
        float lineSpacing = 1.0f;
        Color base;
        bool rich = true;
        bool white = false;
        bool operator==(const RenderKey&) const = default;
    };
    struct FitKey {
        std::string text;
        std::string family;
        Vector2 size;
        float scale = 1.0f;
        int minSize = 0;
        int maxSize = 0;
        float lineSpacing = 1.0f;
        bool rich = true;
        bool singleLine = false;
        bool operator==(const FitKey&) const = default;
    };

    TextStyle StyleAt(int pixelSize, int wrapWidth) const;
    // The width lines wrap at when drawn at `scale` (0, no wrapping, for a single line).
    int WrapPixels(float scale) const;
    // The text set at `size` as drawn at `scale`, in output pixels.
    TextMetrics MeasureDrawn(int size, float scale) const;
    bool FitsAt(int size, float scale) const;
    int BestFitSizeAt(float scale);
    int EffectiveSizeAt(float scale);
    std::vector<TextSpan> RasterSpans(bool white) const;
    void DrawBlock(UiDrawContext& context, const RenderedText& rendered) const;
    // The glyph quads of `rendered` placed in `area`, with their texture corners.
    void GlyphMesh(const RenderedText& rendered, const RectF& area, std::vector<UiVertex>& mesh,
                   std::vector<Vector2>& uvs) const;
    // Where a block of `metrics` pixels at `scale` sits in the rectangle, by the alignment.
    RectF BlockRect(const TextMetrics& metrics, float scale) const;

    std::string _text;
    std::string _font;
    std::string _family;
    int _fontSize = 32;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    bool _singleLine = false;
    VertexModifier _modifier;

    std::optional<RenderKey> _renderedKey;
    RenderedText _rendered;
    float _drawnScale = 0.0f;  // the canvas scale of the last draw; 0 when nothing was drawn
    std::optional<FitKey> _fitKey;
    int _fitSize = 0;
};

}  // namespace engine

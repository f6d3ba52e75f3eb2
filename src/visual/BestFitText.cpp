/*
 * Finds the largest whole font size at which a label's text fits its rectangle, then draws the
 * label at it. Draw gets the size from FittedSizeAt, which runs SearchFit over GenerateAt only
 * when the FitKey has changed, and caches its visible line count under that key plus the size.
 * Measuring is done in output pixels, so the canvas scale is handed down the whole chain.
 */
#include "visual/BestFitText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/TextLayout.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/backend/TextStyle.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiDrawContext.h"

namespace Tezmo {

namespace {

// Half a canvas unit of slack, as the label's own fit test allows.
constexpr float kSlack = 0.5f;

int CodePoints(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        // The cut is limited to what is left, so a character broken off at the end of the text
        // cannot remove too much.
        const size_t length = engine::TextLayout::CodePointLength(text);
        if (text[0] != '\n' && text[0] != '\r') ++count;
        text.remove_prefix(std::min(length, text.size()));
    }
    return count;
}

int LineCharacters(const engine::TextLayout::Line& line) {
    int count = 0;
    for (const auto& segment : line.segments)
        count += CodePoints(segment.text);
    return count;
}

// Restores a label's size and best-fit switch when a draw at a chosen size is done.
class SizeOverride {
public:
    SizeOverride(engine::Text& label, int size)
        : _label(label), _size(label.fontSize()), _bestFit(label.bestFit()) {
        _label.SetBestFit(false);
        _label.SetFontSize(size);
    }
    ~SizeOverride() {
        _label.SetFontSize(_size);
        _label.SetBestFit(_bestFit);
    }
    SizeOverride(const SizeOverride&) = delete;
    SizeOverride& operator=(const SizeOverride&) = delete;

private:
    engine::Text& _label;
    int _size;
    bool _bestFit;
};

}  // namespace

int BestFitText::TextLength(std::string_view text, bool richText) {
    return richText ? static_cast<int>(engine::TextMarkup::VisibleCharacterCount(text))
                    : CodePoints(text);
}

BestFitText::Generated BestFitText::GenerateAt(int size) const {
    return GenerateAt(size, CurrentCanvasScale());
}

BestFitText::Generated BestFitText::GenerateAt(int size, float scale) const {
    engine::TextRasterizer* rasterizer = engine::Graphics::Text();
    if (!rasterizer || text().empty()) return {};
    engine::TextStyle style;
    style.family = fontFamily();
    style.pixelSize = PixelSizeAt(size, scale);
    style.lineSpacing = lineSpacing();
    const auto spans = richText() ? engine::TextMarkup::Parse(text(), color())
                                  : std::vector<engine::TextSpan>{{text(), color()}};
    const engine::Vector2 box = rectTransform().size() * scale;
    const int wrap = std::max(0, static_cast<int>(std::lround(box.x)));
    // The rasteriser decides the lines that are drawn; our own break of the same text (which
    // sets lone spaces at no width) only counts the characters on the lines that show.
    engine::TextStyle wrapped = style;
    wrapped.wrapWidth = wrap;
    const int drawnLines = rasterizer->Measure(spans, wrapped).lineCount;
    if (drawnLines == 0) return {};

    // The first line takes oneLine and each further one takes step. With oneLine 20, step 24 and a
    // box 70 high at scale 1, the heights 20, 44 and 68 stay within 70.5, so three lines fit; a
    // fourth would need 92.
    const int oneLine = rasterizer->Measure("Ag", style).height;
    const int step = rasterizer->Measure("Ag\nAg", style).height - oneLine;
    int fitting = 0;
    while (fitting < drawnLines && oneLine + fitting * step <= box.y + kSlack * scale)
        ++fitting;
    const int length = TextLength(text(), richText());
    // With every drawn line fitting, the full length is returned uncounted, which is the value
    // SearchFit looks for.
    if (fitting == drawnLines) return {length, fitting};
    const auto lines = engine::TextLayout::Break(spans, wrap, [&](std::string_view piece) {
        return rasterizer->Measure(piece, style).width;
    });
    int visible = 0;
    // Our own break may yield fewer lines than the rasteriser, hence the second bound. The cap at
    // length - 1 below keeps SearchFit from accepting a size with a hidden line.
    for (int i = 0; i < fitting && i < static_cast<int>(lines.size()); ++i)
        visible += LineCharacters(lines[static_cast<size_t>(i)]);
    // Some drawn line does not show, so neither does every character.
    return {std::max(0, std::min(visible, length - 1)), fitting};
}

// Empty text has length 0 and GenerateAt shows 0 for it, so the maximum size is taken at once.
int BestFitText::SearchFit(float scale) const {
    const int length = TextLength(text(), richText());
    for (int s = maxSize(); s >= minSize(); --s) {
        if (GenerateAt(s, scale).visibleCharacters == length) return s;
    }
    return minSize();
}

// A property that starts to affect the layout must be added here, or FittedSizeAt and Draw keep a
// stale result.
BestFitText::FitKey BestFitText::KeyAt(float scale) const {
    return {text(),    fontFamily(), rectTransform().size(), scale,
            minSize(), maxSize(),    lineSpacing(),          richText()};
}

int BestFitText::FittedSize() {
    return FittedSizeAt(CurrentCanvasScale());
}

int BestFitText::FittedSizeAt(float scale) {
    if (!bestFit()) return fontSize();
    // No key is stored here, so the search still runs once there is a rasteriser.
    if (!engine::Graphics::Text()) return maxSize();
    FitKey key = KeyAt(scale);
    if (_fitKey && *_fitKey == key) return _fitSize;
    _fitSize = SearchFit(scale);
    _fitKey = std::move(key);
    return _fitSize;
}

void BestFitText::Draw(engine::UiDrawContext& context) {
    if (font().empty()) {
        _visibleLines = 0;
        return;
    }
    const float scale = context.scale() > 0.0f ? context.scale() : CurrentCanvasScale();
    const int size = FittedSizeAt(scale);
    auto linesKey = std::make_pair(KeyAt(scale), size);
    if (!_linesKey || *_linesKey != linesKey) {
        _visibleLines = GenerateAt(size, scale).lineCount;
        _linesKey = std::move(linesKey);
    }
    // Must come after FittedSizeAt, which reads the best-fit switch this turns off; it lasts until
    // the base class has drawn.
    const SizeOverride chosen(*this, size);
    engine::Text::Draw(context);
}

}  // namespace Tezmo

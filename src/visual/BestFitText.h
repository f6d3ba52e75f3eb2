#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace Tezmo {

// A label with its own best-fit rule: from its maximum size down to its minimum, the first
// size at which every character of the text is shown in the rectangle (the minimum when
// none is). Characters are counted as the eye sees them: UTF-8 code points, without colour
// mark-up and line breaks, so a Chinese text fits as readily as a Latin one. Each size is
// tried at the pixel size the canvas draws it at, so the lines counted are the lines drawn.
//
// Template fields ("BestFitText"): those of "Text".
class BestFitText : public engine::Text {
public:
    // What the text looks like when set at one size in the label's rectangle.
    struct Generated {
        int visibleCharacters = 0;  // characters on the lines that fit the rectangle's height
        int lineCount = 0;          // lines that fit
    };

    // The number of lines of the last text drawn.
    int VisibleLines() const { return _visibleLines; }

    // The size the label is set at on the current canvas: the rule above with best fit on,
    // fontSize otherwise.
    int FittedSize();
    // The text set at `size` without best fit, as the current canvas draws it; nothing shown
    // without a text rasteriser.
    Generated GenerateAt(int size) const;
    // Characters of `text` that are drawn (mark-up removed when `richText`).
    static int TextLength(std::string_view text, bool richText);

    // Nothing is drawn while the label has no font.
    void Draw(engine::UiDrawContext& context) override;

private:
    struct FitKey {
        std::string text;
        std::string family;
        engine::Vector2 size;
        float scale = 1.0f;
        int minSize = 0;
        int maxSize = 0;
        float lineSpacing = 1.0f;
        bool rich = true;
        bool operator==(const FitKey&) const = default;
    };

    // The same at `scale` output pixels per canvas unit.
    int FittedSizeAt(float scale);
    Generated GenerateAt(int size, float scale) const;
    int SearchFit(float scale) const;
    FitKey KeyAt(float scale) const;

    int _visibleLines = 0;
    // What the line count was taken for: the text's key and the size it was set at.
    std::optional<std::pair<FitKey, int>> _linesKey;
    std::optional<FitKey> _fitKey;
    int _fitSize = 0;
};

}  // namespace Tezmo

#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/TextSpan.h"

namespace engine {

// Breaks coloured UTF-8 text into lines. Knows nothing of fonts: widths come from `measure`.
// Breaks are allowed at spaces, before and after CJK characters, and forced at '\n'; spaces
// where a line was wrapped are dropped; a word wider than the wrap width is split between
// characters. A wrapped paragraph whose last line would hold fewer than kShortestLastLine
// characters is balanced: set narrower on as many lines, so no word or two hangs alone.
class TextLayout {
public:
    using Measure = std::function<int(std::string_view utf8)>;

    // A piece of one line in the colour of spans[span].
    struct Segment {
        size_t span = 0;
        std::string text;
        int width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
    };

    // No lines for empty text; otherwise one line more than there are '\n' plus the wraps.
    // `wrapWidth` 0 or less wraps nothing.
    static constexpr int kShortestLastLine = 3;

    static std::vector<Line> Break(std::span<const TextSpan> spans, int wrapWidth,
                                   const Measure& measure);
    // The characters of a line that are not spaces.
    static int CharacterCount(const Line& line);

    // The byte length of the UTF-8 sequence starting at text[0] (1 for a bad byte).
    static size_t CodePointLength(std::string_view text);
    static char32_t DecodeCodePoint(std::string_view text);
    // Characters after which, and before which, a line may break without a space.
    static bool IsCjk(char32_t c);
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Color.h"
#include "engine/backend/TextSpan.h"

namespace engine {

// Colour mark-up in label texts: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>",
// nested. Anything that is not a well-formed colour tag (a bad colour, a stray "</color>",
// another tag) stays in the text as it is written.
class TextMarkup {
public:
    TextMarkup() = delete;

    // Runs of text with their colours; text outside any tag takes `baseColor`. Adjacent runs
    // of one colour are merged and empty runs dropped.
    static std::vector<TextSpan> Parse(std::string_view text, Color baseColor);
    // The text with the colour tags removed.
    static std::string Strip(std::string_view text);
    // Characters (UTF-8 code points) that are drawn: the stripped text without line breaks.
    static size_t VisibleCharacterCount(std::string_view text);
};

}  // namespace engine

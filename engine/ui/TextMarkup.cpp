/*
 * Splits label text into coloured runs in one left-to-right pass. Parse keeps a stack of colours
 * and the start of the current run; a tag ends that run, Append stores it, and the stack then
 * changes for the text that follows. Strip joins the runs from Parse and VisibleCharacterCount
 * works on the result of Strip, so the three agree on what is a tag.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/backend/TextLayout.h"
#include "engine/ui/UiColor.h"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<TextSpan>& spans, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == color) {
        spans.back().text.append(text);
        return;
    }
    spans.push_back({std::string(text), color});
}

// The colour and the tag's length when `rest` starts with a well-formed opening tag.
bool ReadOpenTag(std::string_view rest, Color& color, size_t& length) {
    if (!rest.starts_with(kOpen)) return false;
    const size_t end = rest.find('>', kOpen.size());
    if (end == std::string_view::npos) return false;
    const auto parsed = UiColor::ParseHex(rest.substr(kOpen.size(), end - kOpen.size()));
    if (!parsed) return false;
    color = *parsed;
    // `end` counts from the start of the tag: "<color=#FF0000>" has its '>' at 14, so the length
    // is 15.
    length = end + 1;
    return true;
}

}  // namespace

std::vector<TextSpan> TextMarkup::Parse(std::string_view text, Color baseColor) {
    std::vector<TextSpan> spans;
    // The base colour stays at the bottom, since a closing tag pops only while a second entry
    // exists; back() therefore has a value throughout.
    std::vector<Color> stack{baseColor};
    size_t runStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        Color color;
        size_t length = 0;
        if (ReadOpenTag(rest, color, length)) {
            Append(spans, text.substr(runStart, i - runStart), stack.back());
            stack.push_back(color);
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            Append(spans, text.substr(runStart, i - runStart), stack.back());
            stack.pop_back();
            length = kClose.size();
        } else {
            // Only the '<' is stepped over and runStart stays put, so the character is kept as
            // text and a tag right after it is still found.
            ++i;
            continue;
        }
        i += length;
        runStart = i;
    }
    Append(spans, text.substr(runStart), stack.back());
    return spans;
}

std::string TextMarkup::Strip(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : Parse(text, Color::White()))
        plain += span.text;
    return plain;
}

size_t TextMarkup::VisibleCharacterCount(std::string_view text) {
    const std::string plain = Strip(text);
    size_t count = 0;
    std::string_view rest = plain;
    while (!rest.empty()) {
        const size_t length = TextLayout::CodePointLength(rest);
        if (rest[0] != '\n' && rest[0] != '\r') ++count;
        rest.remove_prefix(std::min(length, rest.size()));
    }
    return count;
}

}  // namespace engine

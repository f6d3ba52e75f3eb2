#include "engine/backend/TextLayout.h"

namespace engine {

namespace {

struct Piece {
    size_t span = 0;
    std::string text;
    bool space = false;
};

enum class UnitKind { Word, Space, Newline };

// What a line cannot be broken inside: a word, one CJK character, a run of spaces, a '\n'.
struct Unit {
    UnitKind kind = UnitKind::Word;
    std::vector<Piece> pieces;
};

// Adds text to a run, joining it to the last piece when span and kind match. Spaces stay in pieces
// of their own so that Finish can strip them from the end of a line.
void Append(std::vector<Piece>& pieces, size_t span, std::string_view text, bool space) {
    if (!pieces.empty() && pieces.back().span == span && pieces.back().space == space) {
        pieces.back().text.append(text);
        return;
    }
    pieces.push_back({span, std::string(text), space});
}

// CJK punctuation that must not begin a line.
bool ClosesLine(char32_t c) {
    switch (c) {
        case U'\u3001':  // 、
        case U'\u3002':  // 。
        case U'\u3009':  // 〉
        case U'\u300B':  // 》
        case U'\u300D':  // 」
        case U'\u300F':  // 』
        case U'\u3011':  // 】
        case U'\uFF01':  // ！
        case U'\uFF09':  // ）
        case U'\uFF0C':  // ，
        case U'\uFF0E':  // ．
        case U'\uFF1A':  // ：
        case U'\uFF1B':  // ；
        case U'\uFF1F':  // ？
            return true;
        default:
            return false;
    }
}

class Tokenizer {
public:
    std::vector<Unit> Run(std::span<const TextSpan> spans) {
        for (size_t s = 0; s < spans.size(); ++s) {
            std::string_view text = spans[s].text;
            while (!text.empty()) {
                // The length is at least 1 for non-empty text, even on malformed bytes, so the
                // loop always moves forward.
                const size_t length = TextLayout::CodePointLength(text);
                Add(s, text.substr(0, length), TextLayout::DecodeCodePoint(text));
                text.remove_prefix(length);
            }
        }
        Flush();
        return std::move(_units);
    }

private:
    void Add(size_t span, std::string_view bytes, char32_t c) {
        if (c == U'\n') {
            Flush();
            _units.push_back({UnitKind::Newline, {}});
        } else if (c == U' ' || c == U'\t') {
            // A change between word and space closes the unit being gathered. Runs continue over
            // span borders, because only the kind of character is compared.
            if (_current.kind != UnitKind::Space) Flush();
            _current.kind = UnitKind::Space;
            Append(_current.pieces, span, bytes, true);
        } else if (TextLayout::IsCjk(c)) {
            // Each CJK character becomes a Word of its own, which allows a line break on either
            // side of it.
            Flush();
            // A full stop or a closing bracket never starts a line: it goes with the
            // character before it.
            if (ClosesLine(c) && !_units.empty() && _units.back().kind == UnitKind::Word) {
                // The mark joins the previous unit, so both are measured and wrapped as one. After
                // a space or a newline there is no word to join, and it stands alone.
                Append(_units.back().pieces, span, bytes, false);
                return;
            }
            _units.push_back({UnitKind::Word, {{span, std::string(bytes), false}}});
        } else {
            if (_current.kind != UnitKind::Word) Flush();
            Append(_current.pieces, span, bytes, false);
        }
    }

    void Flush() {
        if (!_current.pieces.empty()) _units.push_back(std::move(_current));
        // Resets to an empty Word, ready for the next character.
        _current = {};
    }

    std::vector<Unit> _units;
    Unit _current;
};

// Gathers pieces for the current line and closes it on a newline or when the next word would not
// fit. With 10 px per character and a wrap of 40, "aa bb" reaches 30 after the space; "bb" would
// make it 50, so the lines are "aa" and "bb".
class LineBuilder {
public:
    LineBuilder(int wrapWidth, const TextLayout::Measure& measure)
        : _wrap(wrapWidth), _measure(measure) {}

    void Add(const Unit& unit) {
        switch (unit.kind) {
            case UnitKind::Newline:
                Finish();
                _afterSoftWrap = false;
                return;
            case UnitKind::Space:
                // Spaces are dropped at the start of a line made by wrapping, but kept after a
                // real newline or at the start of the text, where they act as indentation.
                if (!(_afterSoftWrap && !_hasContent)) AppendPieces(unit.pieces);
                return;
            case UnitKind::Word:
                AddWord(unit);
                return;
        }
    }

    // Closes the last line even when it is empty, so "a\n" gives two lines, "a" and an empty one.
    std::vector<TextLayout::Line> Done() {
        Finish();
        return std::move(_lines);
    }

private:
    void AddWord(const Unit& unit) {
        const int width = WidthOf(unit.pieces);
        // Wrapping comes before the test for an oversized word, so such a word starts on a fresh
        // line. At 10 px per character and a wrap of 50, "ab cdefghij" becomes "ab", "cdefg" and
        // "hij".
        if (Overflows(width)) SoftWrap();
        if (_wrap > 0 && width > _wrap) {
            AddByCharacters(unit);
            return;
        }
        AppendPieces(unit.pieces);
        _hasContent = true;
    }

    // A word wider than a whole line: as many characters per line as fit (at least one).
    void AddByCharacters(const Unit& unit) {
        for (const Piece& piece : unit.pieces) {
            std::string_view text = piece.text;
            while (!text.empty()) {
                const std::string_view c = text.substr(0, TextLayout::CodePointLength(text));
                text.remove_prefix(c.size());
                const int width = _measure(c);
                if (Overflows(width)) SoftWrap();
                Append(_pieces, piece.span, c, false);
                _width += width;
                _hasContent = true;
            }
        }
    }

    // Without the content check, a first word that is too wide would leave an empty line before
    // it. An exact fit does not overflow, and a wrap of 0 or less turns wrapping off.
    bool Overflows(int width) const { return _wrap > 0 && _hasContent && _width + width > _wrap; }

    void SoftWrap() {
        Finish();
        _afterSoftWrap = true;
    }

    int WidthOf(const std::vector<Piece>& pieces) const {
        int width = 0;
        for (const Piece& piece : pieces)
            width += _measure(piece.text);
        return width;
    }

    void AppendPieces(const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces)
            Append(_pieces, piece.span, piece.text, piece.space);
        _width += WidthOf(pieces);
        if (!pieces.empty()) _afterSoftWrap = false;
    }

    void Finish() {
        // Trailing spaces go on every line, hard breaks included, so a line of spaces alone ends
        // up with no segments and width 0.
        while (!_pieces.empty() && _pieces.back().space)
            _pieces.pop_back();
        TextLayout::Line line;
        for (Piece& piece : _pieces) {
            // Neighbouring pieces of one span become one segment, so "a", " " and "b" turn into "a
            // b".
            if (!line.segments.empty() && line.segments.back().span == piece.span) {
                line.segments.back().text += piece.text;
            } else {
                line.segments.push_back({piece.span, std::move(piece.text), 0});
            }
        }
        for (auto& segment : line.segments) {
            // Measured again on the joined text, so the reported width is that of the whole
            // segment and not the sum used while wrapping.
            segment.width = _measure(segment.text);
            line.width += segment.width;
        }
        _lines.push_back(std::move(line));
        _pieces.clear();
        _width = 0;
        _hasContent = false;
    }

    const int _wrap;
    // Held by reference, so the callable must outlive the builder; in Break it is the caller's
    // argument.
    const TextLayout::Measure& _measure;
    std::vector<TextLayout::Line> _lines;
    std::vector<Piece> _pieces;
    int _width = 0;
    bool _hasContent = false;
    bool _afterSoftWrap = false;
};

}  // namespace

namespace {

std::vector<TextLayout::Line> BreakUnits(const std::vector<Unit>& units, int wrapWidth,
                                         const TextLayout::Measure& measure) {
    LineBuilder builder(wrapWidth, measure);
    for (const Unit& unit : units)
        builder.Add(unit);
    return builder.Done();
}

// The narrowest share of the wrap width a paragraph is narrowed to when it is balanced.
constexpr int kNarrowestPercent = 60;

// The text cut at its forced breaks: one list per paragraph, each as long as `spans` (a span
// holds only its part of that paragraph), so segments keep the span indices of the whole.
std::vector<std::vector<TextSpan>> Paragraphs(std::span<const TextSpan> spans) {
    std::vector<std::vector<TextSpan>> paragraphs(1, std::vector<TextSpan>(spans.size()));
    for (size_t i = 0; i < spans.size(); ++i) {
        std::string_view rest = spans[i].text;
        for (size_t cut = rest.find('\n'); cut != std::string_view::npos; cut = rest.find('\n')) {
            paragraphs.back()[i] = {std::string(rest.substr(0, cut)), spans[i].color};
            paragraphs.emplace_back(spans.size());
            rest.remove_prefix(cut + 1);
        }
        paragraphs.back()[i] = {std::string(rest), spans[i].color};
    }
    for (auto& paragraph : paragraphs) {
        for (size_t i = 0; i < spans.size(); ++i)
            paragraph[i].color = spans[i].color;
    }
    return paragraphs;
}

// One paragraph wrapped; when its last line would hold a character or two, it is set narrower
// on as many lines until that line holds more.
std::vector<TextLayout::Line> BreakParagraph(std::span<const TextSpan> spans, int wrapWidth,
                                             const TextLayout::Measure& measure) {
    const std::vector<Unit> units = Tokenizer().Run(spans);
    if (units.empty()) return {TextLayout::Line{}};
    std::vector<TextLayout::Line> lines = BreakUnits(units, wrapWidth, measure);
    const auto isShort = [](const TextLayout::Line& line) {
        return TextLayout::CharacterCount(line) < TextLayout::kShortestLastLine;
    };
    if (wrapWidth <= 0 || lines.size() < 2 || !isShort(lines.back())) return lines;
    for (int percent = 98; percent >= kNarrowestPercent; percent -= 2) {
        std::vector<TextLayout::Line> narrower =
            BreakUnits(units, wrapWidth * percent / 100, measure);
        if (narrower.size() != lines.size()) break;
        if (!isShort(narrower.back())) return narrower;
    }
    return lines;
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::Break(std::span<const TextSpan> spans, int wrapWidth,
                                                const Measure& measure) {
    if (Tokenizer().Run(spans).empty()) return {};
    std::vector<Line> lines;
    for (const std::vector<TextSpan>& paragraph : Paragraphs(spans)) {
        std::vector<Line> set = BreakParagraph(paragraph, wrapWidth, measure);
        lines.insert(lines.end(), std::make_move_iterator(set.begin()),
                     std::make_move_iterator(set.end()));
    }
    return lines;
}

int TextLayout::CharacterCount(const Line& line) {
    int count = 0;
    for (const auto& segment : line.segments) {
        const std::string_view text = segment.text;
        for (size_t at = 0; at < text.size();) {
            const size_t length = CodePointLength(text.substr(at));
            const char32_t c = DecodeCodePoint(text.substr(at));
            if (c != U' ' && c != U'\u3000') ++count;
            at += length;
        }
    }
    return count;
}

// Gives the byte length of the first UTF-8 character. A bad lead byte, a sequence cut short or a
// wrong continuation byte counts as 1, so callers step over bad input one byte at a time.
size_t TextLayout::CodePointLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    }
    if (length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

char32_t TextLayout::DecodeCodePoint(std::string_view text) {
    const size_t length = CodePointLength(text);
    if (length == 0) return 0;
    const auto byte = [&](size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
    };
    // A single byte outside ASCII is malformed and decodes to the replacement character. Tokenizer
    // still keeps the original byte in the text.
    if (length == 1) return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For E3 81 82 that gives 3, then 0xC1, then 0x3042.
    char32_t c = byte(0) & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

// Decides which characters Tokenizer lets a line break around. The ideographic space U+3000 falls
// in the first range, so it is handled as a word and not stripped like a plain space.
bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

}  // namespace engine

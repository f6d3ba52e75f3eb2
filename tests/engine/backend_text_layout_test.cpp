#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/TextLayout.h"

namespace {

using engine::TextLayout;
using engine::TextSpan;

// Every code point is 10 pixels wide, so the breaks are easy to reason about.
int TenPerCharacter(std::string_view text) {
    // Ends only if CodePointLength returns at least 1 for a non-empty view. The bad-byte test
    // below expects 1 for broken sequences, so such a byte also counts as 10 pixels.
    int count = 0;
    while (!text.empty()) {
        text.remove_prefix(TextLayout::CodePointLength(text));
        ++count;
    }
    return count * 10;
}

// Joins the segments of a line into plain text, so where one span ends and the next begins is lost
// here.
std::vector<std::string> LinesOf(const std::vector<TextLayout::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& segment : line.segments)
            text += segment.text;
        out.push_back(text);
    }
    return out;
}

struct LayoutCase {
    const char* text;
    int wrap;
    std::vector<std::string> lines;
};

class BackendTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BackendTextLayoutTest, BreaksLines) {
    const LayoutCase& c = GetParam();
    const TextSpan span{c.text, {}};
    const auto lines = TextLayout::Break(std::span(&span, 1), c.wrap, TenPerCharacter);
    EXPECT_EQ(LinesOf(lines), c.lines) << "text: " << c.text << ", wrap " << c.wrap;
    for (const auto& line : lines) {
        // The width must match the kept text, so spaces dropped at a wrap don't count: "one   two"
        // at 30 gives two lines of 30.
        EXPECT_EQ(line.width, TenPerCharacter(LinesOf({line})[0]));
        // A wrap of 0 means no limit, so there is nothing to hold the width against.
        if (c.wrap > 0) {
            EXPECT_LE(line.width, c.wrap);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendTextLayoutTest,
    ::testing::Values(
        LayoutCase{"", 0, {}}, LayoutCase{"hello world", 0, {"hello world"}},
        LayoutCase{"hello world", 50, {"hello", "world"}},
        LayoutCase{"hello world", 110, {"hello world"}}, LayoutCase{"a b c d", 30, {"a b", "c d"}},
        LayoutCase{"a\nb", 0, {"a", "b"}}, LayoutCase{"a\n", 0, {"a", ""}},
        LayoutCase{"\n\n", 0, {"", "", ""}},
        LayoutCase{"abcdefghij", 30, {"abc", "def", "ghi", "j"}},
        LayoutCase{"ab abcdefg", 40, {"ab", "abcd", "efg"}},
        LayoutCase{"你好世界", 20, {"你好", "世界"}}, LayoutCase{"你好世界", 0, {"你好世界"}},
        // Closing punctuation takes the character before it to the next line.
        LayoutCase{"一二三。", 30, {"一二", "三。"}},
        LayoutCase{"一二，三四", 30, {"一二，", "三四"}},
        LayoutCase{"一二」三", 20, {"一", "二」", "三"}},
        LayoutCase{"2个敌人。", 40, {"2个敌", "人。"}},
        // A last line of one or two characters is balanced onto a narrower setting.
        LayoutCase{"一二三四五六七八九", 80, {"一二三四五六", "七八九"}},
        LayoutCase{"一二三四五六七八九\nOK", 80, {"一二三四五六", "七八九", "OK"}},
        LayoutCase{"one two three four five six x", 100, {"one two", "three four", "five six x"}},
        // Not when it cannot be done on as many lines, nor for a paragraph of its own.
        LayoutCase{"一二三四五", 40, {"一二三四", "五"}},
        LayoutCase{"一二三四\nOK", 40, {"一二三四", "OK"}},
        LayoutCase{"第1波 wave", 40, {"第1波", "wave"}}, LayoutCase{"ok 你好", 40, {"ok 你", "好"}},
        LayoutCase{"one   two", 30, {"one", "two"}},  // spaces at a wrap go
        LayoutCase{"  lead", 0, {"  lead"}},          // spaces after '\n' or start stay
        LayoutCase{"x\n  y", 0, {"x", "  y"}}, LayoutCase{"trailing   ", 0, {"trailing"}}));

TEST(BackendTextLayout, ColourSpansStayApartWithinAWord) {
    const std::vector<TextSpan> spans{{"Gold: ", {255, 255, 255, 255}},
                                      {"120", {255, 200, 0, 255}},
                                      {"0 coins", {255, 255, 255, 255}}};
    const auto lines = TextLayout::Break(spans, 0, TenPerCharacter);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].segments.size(), 3u);
    EXPECT_EQ(lines[0].segments[1].span, 1u);
    EXPECT_EQ(lines[0].segments[1].text, "120");
    EXPECT_EQ(lines[0].segments[1].width, 30);
    // 6 + 3 + 7 characters make 16, so 160 pixels.
    EXPECT_EQ(lines[0].width, 160);

    // "1200" is one word across two spans: it wraps as a whole.
    const auto wrapped = TextLayout::Break(spans, 80, TenPerCharacter);
    // "Gold: 1200" and "1200 coins" are 100 pixels each, over the limit of 80, so every word gets
    // its own line.
    EXPECT_EQ(LinesOf(wrapped), (std::vector<std::string>{"Gold:", "1200", "coins"}));
}

TEST(BackendTextLayout, DecodesUtf8AndSurvivesBadBytes) {
    EXPECT_EQ(TextLayout::DecodeCodePoint("A"), U'A');
    EXPECT_EQ(TextLayout::DecodeCodePoint("é"), U'é');
    EXPECT_EQ(TextLayout::DecodeCodePoint("你"), U'你');
    EXPECT_EQ(TextLayout::DecodeCodePoint("😀"), U'😀');
    EXPECT_EQ(TextLayout::CodePointLength("你好"), 3u);
    // 0xE4 opens a three-byte sequence, but two bytes are there. A length of 1 lets a caller step
    // on without running past the end.
    EXPECT_EQ(TextLayout::CodePointLength("\xE4\xBD"), 1u) << "cut sequence";
    EXPECT_EQ(TextLayout::CodePointLength("\xFF"), 1u);
    EXPECT_EQ(TextLayout::DecodeCodePoint("\x80"), U'\uFFFD');
    EXPECT_TRUE(TextLayout::IsCjk(U'你'));
    EXPECT_TRUE(TextLayout::IsCjk(U'カ'));
    EXPECT_TRUE(TextLayout::IsCjk(U'，'));
    EXPECT_FALSE(TextLayout::IsCjk(U'a'));

    // The literal is split because a hex escape takes in every hex digit after it, and 'c' and 'd'
    // are hex digits. At 10 pixels per bad byte, "ab" and one of them fill the first line.
    const TextSpan bad{
        "ab\xFF\xFE"
        "cd",
        {}};
    const auto lines = TextLayout::Break(std::span(&bad, 1), 30, TenPerCharacter);
    EXPECT_EQ(LinesOf(lines), (std::vector<std::string>{"ab\xFF",
                                                        "\xFE"
                                                        "cd"}));
}

}  // namespace

/*
 * Draws real text through a headless backend and checks what comes out: measured sizes, the pixels
 * read back, and how often the rasterizer had to render. Each test gets a new backend from SetUp
 * and may change the fixture's style before it measures or renders. Pixel checks go from Render to
 * a texture, onto the cleared device at the texture's own size, and back through ReadPixels. The
 * cache tests compare textures and RenderCount instead of pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/FontLocator.h"
#include "engine/platform/Log.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::TextStyle;

constexpr Color kYellow{255, 220, 0, 255};

class BackendTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = engine::CreateBackend({.headless = true});
        ASSERT_NE(backend, nullptr);
        text = &backend->Text();
        // Skipping in SetUp keeps the test body from running, so the tests below can count on the
        // default style having a font.
        if (!text->HasFont(style)) GTEST_SKIP() << "no font installed";
    }

    // The columns of a row that hold ink, from the frame after drawing `rendered` at (0, 0).
    std::vector<int> InkColumns(const engine::RenderedText& rendered, int row) {
        auto& device = backend->Device();
        // Starts from transparent, so the alpha read back comes from the glyphs alone.
        device.Clear(Color::Transparent());
        device.Draw(*rendered.texture, {0, 0, static_cast<float>(rendered.metrics.width),
                                        static_cast<float>(rendered.metrics.height)});
        const auto frame = device.ReadPixels();
        std::vector<int> columns;
        // A failed read leaves `frame` empty; the loop then never runs and the result looks like a
        // row without ink.
        for (int x = 0; frame && x < rendered.metrics.width; ++x) {
            // Counts a pixel once it is more than half opaque, which leaves out the faint edges of
            // smoothed glyphs.
            if (frame->At(x, row).a > 128) columns.push_back(x);
        }
        return columns;
    }

    // `text` points into this backend, so it must not be used once the backend is gone.
    std::unique_ptr<engine::Backend> backend;
    engine::TextRasterizer* text = nullptr;
    TextStyle style;
};

TEST_F(BackendTextTest, FindsTheDefaultFontWithFontconfig) {
    engine::FontLocator locator;
    const auto face = locator.Find("WenQuanYi Micro Hei");
    ASSERT_TRUE(face.has_value());
    EXPECT_TRUE(std::filesystem::exists(face->file));
    EXPECT_EQ(face->family, "WenQuanYi Micro Hei");

    engine::LogCapture log;
    // An unknown family still yields a face, so the warning is the sign that another font was
    // taken.
    const auto fallback = locator.Find("No Such Family 1234");
    ASSERT_TRUE(fallback.has_value()) << "fontconfig offers a close font";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Such Family 1234"));
}

TEST_F(BackendTextTest, MeasuresAndRendersLatinAndCjk) {
    for (const char* sample : {"Wave 12", "第十二波", "ゲームオーバー", "Gold 金币 120"}) {
        SCOPED_TRACE(sample);
        const auto metrics = text->Measure(sample, style);
        EXPECT_GT(metrics.width, 0);
        EXPECT_GE(metrics.height, style.pixelSize);
        EXPECT_EQ(metrics.lineCount, 1);
        const auto rendered = text->Render(sample, style);
        ASSERT_NE(rendered.texture, nullptr);
        EXPECT_EQ(rendered.metrics, metrics);
        EXPECT_EQ(rendered.texture->Width(), metrics.width);
        EXPECT_EQ(rendered.texture->Height(), metrics.height);
        EXPECT_FALSE(InkColumns(rendered, metrics.height / 2).empty()) << "glyphs have ink";
    }
}

TEST_F(BackendTextTest, CjkCharactersTakeAFullEm) {
    style.pixelSize = 40;
    const int four = text->Measure("四个汉字", style).width;
    // Four characters at 40 pixels come to about 160, with 8 pixels of tolerance either way.
    EXPECT_NEAR(four, 4 * 40, 8);
}

TEST_F(BackendTextTest, WrapsToTheWidthAndSpacesLines) {
    style.wrapWidth = 120;
    const auto wrapped = text->Measure("第十二波 怪物来了 小心", style);
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, 120);

    // 0 turns wrapping off, so the line counts below come from the newlines alone.
    style.wrapWidth = 0;
    const auto one = text->Measure("a", style);
    const auto three = text->Measure("a\nb\nc", style);
    EXPECT_EQ(three.lineCount, 3);
    style.lineSpacing = 2.0f;
    const auto spaced = text->Measure("a\nb\nc", style);
    EXPECT_GT(spaced.height, three.height);
    EXPECT_GT(three.height, one.height);
}

TEST_F(BackendTextTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(text->Measure("", style), engine::TextMetrics{});
    const auto rendered = text->Render("", style);
    EXPECT_EQ(rendered.texture, nullptr);
    EXPECT_EQ(rendered.metrics.lineCount, 0);
}

TEST_F(BackendTextTest, AlignsLinesWithinTheBlock) {
    style.pixelSize = 30;
    const char* block = "i\nWWWWWWWW";
    // Half the height of a one-line block is a row inside the first line, so the wide W line adds
    // no ink to it.
    const int firstRow = text->Measure("i", style).height / 2;
    std::vector<int> lefts;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        style.align = align;
        const auto rendered = text->Render(block, style);
        ASSERT_NE(rendered.texture, nullptr);
        const auto ink = InkColumns(rendered, firstRow);
        ASSERT_FALSE(ink.empty());
        lefts.push_back(ink.front());
    }
    // The W line sets the block's width, which gives the narrow "i" room to move. If the width
    // were 240, its left edge would have to be under 60, within 30 of 120, and over 180 in turn.
    const int width = text->Measure(block, style).width;
    EXPECT_LT(lefts[0], width / 4);
    EXPECT_NEAR(lefts[1], width / 2, width / 8);
    EXPECT_GT(lefts[2], width * 3 / 4);
}

TEST_F(BackendTextTest, RendersEachSpanInItsColour) {
    const std::vector<engine::TextSpan> spans{{"II", Color::White()}, {"II", kYellow}};
    style.pixelSize = 40;
    const auto rendered = text->Render(spans, style);
    ASSERT_NE(rendered.texture, nullptr);
    auto& device = backend->Device();
    device.Clear(Color::Black());
    device.Draw(*rendered.texture, {0, 0, static_cast<float>(rendered.metrics.width),
                                    static_cast<float>(rendered.metrics.height)});
    const auto frame = device.ReadPixels();
    ASSERT_TRUE(frame.has_value());
    bool sawWhite = false;
    bool sawYellow = false;
    const int row = rendered.metrics.height / 2;
    for (int x = 0; x < rendered.metrics.width; ++x) {
        const Color c = frame->At(x, row);
        // Blue tells the two apart: white needs it over 240, yellow under 30.
        if (c.r > 240 && c.g > 240 && c.b > 240) sawWhite = true;
        if (c.r > 240 && c.g > 200 && c.b < 30) sawYellow = true;
    }
    EXPECT_TRUE(sawWhite);
    EXPECT_TRUE(sawYellow);
}

TEST_F(BackendTextTest, UnchangedTextComesFromTheCache) {
    const auto first = text->Render("Score 100", style);
    // Read after the first render, so a cache hit must leave the count as it is.
    const size_t renders = text->RenderCount();
    const auto again = text->Render("Score 100", style);
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_EQ(text->RenderCount(), renders);

    TextStyle yellow = style;
    yellow.color = kYellow;
    EXPECT_NE(text->Render("Score 100", yellow).texture, first.texture);
    TextStyle bigger = style;
    bigger.pixelSize = 48;
    EXPECT_NE(text->Render("Score 100", bigger).texture, first.texture);
    EXPECT_NE(text->Render("Score 101", style).texture, first.texture);
    // Colour, size and text each make a new entry: three renders after the first, four entries in
    // all.
    EXPECT_EQ(text->RenderCount(), renders + 3);
    EXPECT_EQ(text->CachedTextCount(), 4u);

    text->ClearCache();
    EXPECT_EQ(text->CachedTextCount(), 0u);
}

TEST_F(BackendTextTest, CacheForgetsTheLeastRecentlyUsed) {
    // A separate rasterizer with room for two texts, so a third one must push something out.
    engine::TextRasterizer small(backend->Device(), 2);
    const auto a = small.Render("a", style).texture;
    small.Render("b", style);
    EXPECT_EQ(small.Render("a", style).texture, a);  // "a" is now the most recent
    small.Render("c", style);                        // pushes out "b"
    EXPECT_EQ(small.CachedTextCount(), 2u);
    // The cache now holds "a" and "c": asking for "a" costs no render, asking for "b" costs one.
    const size_t renders = small.RenderCount();
    EXPECT_EQ(small.Render("a", style).texture, a);
    EXPECT_EQ(small.RenderCount(), renders);
    small.Render("b", style);
    EXPECT_EQ(small.RenderCount(), renders + 1);
}

TEST_F(BackendTextTest, AMissingFontFileIsLoggedAndDrawsNothing) {
    // Three calls below need the file but one error is expected, so the failed load has to be
    // remembered.
    engine::LogCapture log;
    style.fontFile = "/nonexistent/font.ttf";
    EXPECT_FALSE(text->HasFont(style));
    EXPECT_EQ(text->Render("hello", style).texture, nullptr);
    EXPECT_EQ(text->Measure("hello", style), engine::TextMetrics{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "the file is tried once";
}

}  // namespace

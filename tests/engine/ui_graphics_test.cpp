/*
 * Checks the values behind drawn UI: image fill and alpha, sprite lookup, coloured text markup,
 * hex colours, font families and text layout. The image, markup, colour and font tests attach no
 * backend. The text fixture attaches a headless one, so that sizes, line breaks and drawn blocks
 * come from real glyph measurements, and it skips its tests if there is no font. The widest test
 * renders labels and compares the drawn lines with the measured ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiTextureSource.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::TextMarkup;
using engine::TextSpan;

class UiImageTest : public uitest::UiTest {};

TEST_F(UiImageTest, FillAmountIsClampedToZeroOne) {
    auto* canvas = MakeCanvas();
    auto* image = MakeRect(canvas, "bar", {0, 0}, {100, 10})->AddComponent<engine::Image>();
    // Finite values are clamped to the nearest bound, but NaN and infinity both become 0, so
    // infinity does not count as a full bar.
    const struct {
        float given;
        float kept;
    } cases[] = {{0.25f, 0.25f},
                 {-0.5f, 0.0f},
                 {1.5f, 1.0f},
                 {0.0f, 0.0f},
                 {1.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->fillAmount(), c.kept) << "given " << c.given;
    }
}

TEST_F(UiImageTest, AlphaIsClampedAndKeepsTheColour) {
    auto* canvas = MakeCanvas();
    auto* image = MakeRect(canvas, "dim", {0, 0}, {10, 10})->AddComponent<engine::Image>();
    image->SetColor({10, 20, 30, 255});
    // Half of 255 is 127.5, which is rounded up to 128; red, green and blue stay as they were.
    image->SetAlpha(0.5f);
    EXPECT_EQ(image->color(), (Color{10, 20, 30, 128}));
    image->SetAlpha(3.0f);
    EXPECT_EQ(image->color().a, 255);
    image->SetAlpha(-1.0f);
    EXPECT_EQ(image->color().a, 0);
}

TEST_F(UiImageTest, SpritesResolveToSvgOrPngAndMissingOnesAreLogged) {
    // Sprite names carry no extension; the lookup finds the file and its type, so this art has to
    // be present when the test runs.
    EXPECT_TRUE(engine::UiTextureSource::Resolve("Texture/ui/btn_close").has_value());
    EXPECT_EQ(engine::UiTextureSource::Resolve("Texture/ui/btn_close")->extension(), ".svg");
    // Created before the sprite is set, as that call must log the missing path.
    engine::LogCapture log;
    auto* canvas = MakeCanvas();
    auto* image = MakeRect(canvas, "icon", {0, 0}, {10, 10})->AddComponent<engine::Image>();
    image->SetSprite("Texture/ui/no_such_art");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Texture/ui/no_such_art"));
    EXPECT_FALSE(image->SetNativeSize()) << "no texture, no native size";
}

// One input and the runs expected from it, in text order. An empty list means no run at all.
struct MarkupCase {
    const char* text;
    std::vector<TextSpan> spans;
};

class UiMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

// Colour of text outside any tag; it differs from all tag colours used in the cases.
constexpr Color kBase{10, 10, 10, 255};

TEST_P(UiMarkupTest, SplitsTheTextIntoColouredRuns) {
    const auto spans = TextMarkup::Parse(GetParam().text, kBase);
    // Stops here on a mismatch, since the loop below indexes both lists by the same count.
    ASSERT_EQ(spans.size(), GetParam().spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].text, GetParam().spans[i].text) << i;
        EXPECT_EQ(spans[i].color, GetParam().spans[i].color) << i;
    }
}

// Six digits give an alpha of 255, eight set it: 80 is 128. Closing a nested tag returns to the
// colour around it, and an unclosed tag colours the rest of the text. A bad colour, a stray
// closing tag, an unfinished tag or an unknown tag stays as plain text. A coloured run without
// text yields no span.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiMarkupTest,
    ::testing::Values(
        MarkupCase{"plain", {{"plain", kBase}}},
        MarkupCase{"12<color=#48FF00FF>+3</color>", {{"12", kBase}, {"+3", {72, 255, 0, 255}}}},
        MarkupCase{"a<color=#FF000080>b</color>c",
                   {{"a", kBase}, {"b", {255, 0, 0, 128}}, {"c", kBase}}},
        MarkupCase{"<color=#00ff00>x<color=#0000FF>y</color>z</color>",
                   {{"x", {0, 255, 0, 255}}, {"y", {0, 0, 255, 255}}, {"z", {0, 255, 0, 255}}}},
        MarkupCase{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        MarkupCase{"x</color>y", {{"x</color>y", kBase}}},
        MarkupCase{"<color=#FF0000>open", {{"open", {255, 0, 0, 255}}}},
        MarkupCase{"<b>bold</b>", {{"<b>bold</b>", kBase}}},
        MarkupCase{"<color=#FF0000", {{"<color=#FF0000", kBase}}},
        MarkupCase{"<color=#FF0000></color>", {}}));

TEST(UiMarkup, VisibleCharactersAreCodePointsWithoutTags) {
    EXPECT_EQ(TextMarkup::VisibleCharacterCount("12<color=#48FF00FF>+3</color>"), 4u);
    // Four characters that take twelve bytes in UTF-8, so a count of bytes would fail here.
    EXPECT_EQ(TextMarkup::VisibleCharacterCount("第十二波"), 4u);
    // The line break is not counted as a visible character.
    EXPECT_EQ(TextMarkup::VisibleCharacterCount("a\nb"), 2u);
    EXPECT_EQ(TextMarkup::Strip("<color=#FFFFFF>金币</color> 120"), "金币 120");
}

TEST(UiColorParse, ReadsSixAndEightDigitHex) {
    EXPECT_EQ(engine::UiColor::ParseHex("#48FF00"), (Color{72, 255, 0, 255}));
    EXPECT_EQ(engine::UiColor::ParseHex("#48ff0080"), (Color{72, 255, 0, 128}));
    // The leading # is required, and only six or eight digits are accepted; five are refused
    // rather than padded.
    EXPECT_FALSE(engine::UiColor::ParseHex("48FF00").has_value());
    EXPECT_FALSE(engine::UiColor::ParseHex("#48FF0").has_value());
}

TEST(UiFonts, DescriptorsNameTheirFamily) {
    auto& fonts = engine::FontLibrary::Instance();
    // Empties the cache first, so that lookups made by earlier tests cannot decide the answers
    // here.
    fonts.ClearCache();
    EXPECT_EQ(fonts.FamilyOf("Fonts/TaoBaoMaiCaiTi-Regular"), "WenQuanYi Micro Hei");
    EXPECT_EQ(fonts.FamilyOf("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(fonts.FamilyOf(""), "WenQuanYi Micro Hei");
    engine::LogCapture log;
    // A missing descriptor still yields the default family, with a warning that names the path.
    EXPECT_EQ(fonts.FamilyOf("Fonts/missing"), "WenQuanYi Micro Hei");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Fonts/missing"));
}

// Texts measured with the real rasteriser of a headless backend.
class UiTextTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Must come before Attach, because the base SetUp detaches the graphics.
        uitest::UiTest::SetUp();
        backend = engine::CreateBackend({.headless = true});
        ASSERT_NE(backend, nullptr);
        // Leaves before anything is attached and before the canvas exists. The test body is then
        // not run, but TearDown still is.
        if (!backend->Text().HasFont({})) GTEST_SKIP() << "no font installed";
        engine::Graphics::Attach(&backend->Device(), &backend->Text());
        canvas = MakeCanvas();
    }
    void TearDown() override {
        // Graphics was given plain pointers into the backend, so it is detached and the engine
        // torn down before the backend is destroyed.
        engine::Graphics::Detach();
        uitest::UiTest::TearDown();
        backend.reset();
    }
    engine::Text* MakeLabel(engine::Vector2 size, const std::string& text) {
        auto* label = MakeRect(canvas, "label", {0, 0}, size)->AddComponent<engine::Text>();
        label->SetText(text);
        return label;
    }

    std::unique_ptr<engine::Backend> backend;
    engine::GameObject* canvas = nullptr;
};

TEST_F(UiTextTest, BestFitPicksTheLargestSizeThatFits) {
    auto* label = MakeLabel({400, 60}, "Wave 12 of 30");
    label->SetBestFit(true);
    label->SetBestFitRange(10, 80);
    const int size = label->BestFitSize();
    // The result has to lie strictly inside the range; only then do the next two checks, fits at
    // this size but not one larger, show that it is the largest that fits.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_TRUE(label->FitsAt(size));
    EXPECT_FALSE(label->FitsAt(size + 1));
    EXPECT_EQ(label->effectiveFontSize(), size);
    EXPECT_LE(label->preferredHeight(), 60.5f);
}

TEST_F(UiTextTest, BestFitKeepsTheMaximumWhenItFitsAndTheMinimumWhenNothingDoes) {
    // Even the largest size fits here, so the upper limit of 48 is the answer rather than
    // something bigger that would fill the box.
    auto* roomy = MakeLabel({1000, 400}, "OK");
    roomy->SetBestFit(true);
    roomy->SetBestFitRange(12, 48);
    EXPECT_EQ(roomy->BestFitSize(), 48);

    // Not even size 12 fits in a box 10 high; the lower limit is used anyway and the text
    // overflows.
    auto* cramped = MakeLabel({40, 10}, "第十二波 Wave twelve");
    cramped->SetBestFit(true);
    cramped->SetBestFitRange(12, 48);
    EXPECT_EQ(cramped->BestFitSize(), 12);
}

TEST_F(UiTextTest, WrapsToTheRectangleAndCountsLines) {
    auto* label = MakeLabel({200, 400}, "one two three four five six");
    label->SetFontSize(40);
    EXPECT_GT(label->lineCount(), 1);
    // The same text and font size in a wider box, so any difference in lines or height comes from
    // wrapping alone.
    auto* wide = MakeLabel({1000, 400}, "one two three four five six");
    wide->SetFontSize(40);
    EXPECT_EQ(wide->lineCount(), 1);
    EXPECT_GT(label->preferredHeight(), wide->preferredHeight());
    auto* tagged = MakeLabel({1000, 400}, "<color=#FF0000>one two</color> three four five six");
    tagged->SetFontSize(40);
    EXPECT_EQ(tagged->preferredWidth(), wide->preferredWidth()) << "tags take no room";
}

// At 540 x 960 a canvas size such as 31 is drawn at a rounded 16 px, wider than half of its
// canvas width; a label that fits at its chosen size must still be drawn on the lines it was
// measured on, inside its rectangle.
TEST_F(UiTextTest, ABestFitTextThatFitsIsDrawnOnTheLinesItWasMeasuredOn) {
    // Long and short texts in Chinese and in English, so that lines break both between characters
    // and at spaces.
    const char* texts[] = {"暴击时直接斩杀生命低于8%的小怪。", "Critical hits finish off enemies",
                           "战利护盾", "Spoils Shield"};
    auto* label = MakeLabel({100, 40}, "");
    label->SetBestFit(true);
    label->SetBestFitRange(8, 41);
    engine::CanvasRenderer renderer;
    int checked = 0;
    for (const char* text : texts) {
        label->SetText(text);
        // 52 widths for each of the four texts, 208 boxes in all. The odd step gives many
        // different box widths and so many roundings of the font size.
        for (int width = 100; width <= 460; width += 7) {
            const engine::Vector2 box{static_cast<float>(width), 40};
            engine::RectTransform::Of(label->gameObject()).SetSize(box);
            const int size = label->BestFitSize();
            if (!label->FitsAt(size)) continue;  // nothing fits: the minimum, cut
            // Read before rendering, so it is the measured count that the drawn one is compared
            // with.
            const int lines = label->lineCount();
            renderer.Render(backend->Device());
            ++checked;
            EXPECT_EQ(label->drawnLineCount(), lines)
                << text << " at size " << size << " in " << width;
            EXPECT_LE(label->drawnBlock().w, box.x + 0.5f) << text << " in " << width;
            EXPECT_LE(label->drawnBlock().h, box.y + 0.5f) << text << " in " << width;
        }
    }
    // Boxes where nothing fits are skipped above; this keeps the test from passing with hardly any
    // box compared.
    EXPECT_GT(checked, 100);
}

TEST_F(UiTextTest, BareEngineTextsKeepStateAndMeasureEmpty) {
    // Takes away the text measuring that SetUp attached. With nothing to measure, best fit keeps
    // its maximum of 50 and there are no lines, while the text itself is kept.
    engine::Graphics::Detach();
    auto* label = MakeLabel({400, 60}, "Wave 12");
    label->SetBestFit(true);
    label->SetBestFitRange(10, 50);
    EXPECT_EQ(label->BestFitSize(), 50);
    EXPECT_EQ(label->lineCount(), 0);
    EXPECT_EQ(label->text(), "Wave 12");
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "third/LanguageComponents.h"
#include "visual/BestFitText.h"
#include "visual/TextGradient.h"

namespace Tezmo {
namespace {

using engine::Color;
using engine::UiVertex;

constexpr const char* kFontResource = "Fonts/TaoBaoMaiCaiTi-Regular";

// A headless canvas with a real text rasteriser, drawn on demand.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterLanguageComponents();
        _backend = engine::CreateBackend({.headless = true, .width = 540, .height = 960});
        ASSERT_NE(_backend, nullptr);
        engine::Graphics::Attach(&_backend->Device(), &_backend->Text());
        canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Graphics::Detach();
        _engine.reset();
        _backend.reset();
    }
    void Draw() {
        _renderer.Render(_backend->Device());
        _backend->Device().Present();
    }
    void Frame() { _engine->Frame(1.0f / 60.0f); }

    engine::GameObject* canvas = nullptr;

private:
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::Backend> _backend;
    engine::CanvasRenderer _renderer;
};

class BestFitTextTest : public CanvasTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CanvasTest::SetUp());
        engine::GameObject* node = engine::GameObject::Create("label", canvas);
        engine::RectTransform::Of(*node).SetSize({240, 60});
        label = node->AddComponent<BestFitText>();
        label->SetFont(kFontResource);
        label->SetBestFit(true);
        label->SetBestFitRange(10, 40);
        Frame();
    }
    // The rule's answer for `text` in the 240 x 60 box.
    int Fit(const std::string& text) {
        label->SetText(text);
        return label->FittedSize();
    }

    BestFitText* label = nullptr;
};

// With rich text off, the colour sample counts in full: 17 for the opening tag, 1 for the
// character and 8 for the closing tag make 26. The bold tags count even with rich text on (3 + 1 +
// 4 = 8), because only colour tags are taken as markup in these cases.
TEST(BestFitTextLength, CountsCodePointsWithoutMarkupOrLineBreaks) {
    const struct {
        const char* text;
        bool rich;
        int length;
    } cases[] = {{"Fight", true, 5},
                 {"开始战斗", true, 4},
                 {"バトル開始", true, 5},
                 {"<color=#48FF00FF>+12</color>", true, 3},
                 {"<color=#48FF00FF>强化</color>等级", true, 4},
                 {"<color=#48FF00FF>强</color>", false, 26},
                 {"上\n下", true, 2},
                 {"<b>x</b>", true, 8},
                 {"", true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BestFitText::TextLength(c.text, c.rich), c.length) << c.text;
}

TEST_F(BestFitTextTest, ATextThatFitsAtItsMaximumKeepsIt) {
    EXPECT_EQ(Fit("OK"), 40);
    EXPECT_EQ(Fit("<color=#FF0000FF>OK</color>"), 40);
}

TEST_F(BestFitTextTest, ATextThatNeverFitsEndsAtTheMinimum) {
    std::string longText;
    // Each round adds 11 characters, 660 in total, too many for 240 x 60 even at size 10. The
    // answer is then the lower bound, not zero.
    for (int i = 0; i < 60; ++i)
        longText += "开始战斗 Fight ";
    EXPECT_EQ(Fit(longText), 10);
}

TEST_F(BestFitTextTest, ChineseTextFitsAtTheLargestSizeThatShowsEveryCharacter) {
    const std::string text = "最高纪录第十二波开始战斗强化设置";  // 16 characters, 48 bytes
    const int size = Fit(text);
    EXPECT_GT(size, 10) << "counting bytes would never fit and give the minimum";
    EXPECT_LT(size, 40);
    // Together these two checks pin down "largest": all 16 characters show at the chosen size, and
    // one unit more loses at least one.
    EXPECT_EQ(label->GenerateAt(size).visibleCharacters, 16);
    EXPECT_LT(label->GenerateAt(size + 1).visibleCharacters, 16);
}

TEST_F(BestFitTextTest, MarkupDoesNotCountAsCharacters) {
    const int plain = Fit("伤害提升百分之二十持续三波次数");
    // This tag has ten hex digits where the valid one below has eight, so it is displayed as it
    // stands. The extra characters can only lower the fitted size or leave it equal.
    const int marked = Fit("伤害提升<color=#48FF00FFFF>百分之二十</color>持续三波次数");
    const int tagged = Fit("伤害提升<color=#48FF00FF>百分之二十</color>持续三波次数");
    EXPECT_EQ(tagged, plain);
    EXPECT_LE(marked, plain) << "a malformed tag is shown, so it is text";
}

// At 540 x 960 odd sizes are drawn at rounded pixel sizes; a line that fits at the chosen
// size must not wrap when it is drawn.
TEST_F(BestFitTextTest, ALineThatFitsAtItsChosenSizeDoesNotWrapWhenDrawn) {
    const std::string texts[] = {"暴击时直接斩杀生命低于8%的小怪。",
                                 "Critical hits finish off enemies",
                                 "<color=#48FF00FF>斩杀</color>生命低于8%", "Spoils Shield"};
    label->SetBestFitRange(20, 40);
    int checked = 0;
    for (const std::string& text : texts) {
        // Widths 100, 107 and so on up to 457 give 52 boxes per text, 208 in all. Stepping by 7
        // brings up many different chosen sizes, odd ones included.
        for (int width = 100; width <= 460; width += 7) {
            // 40 units is one line tall at every size of the range.
            engine::RectTransform::Of(label->gameObject()).SetSize({static_cast<float>(width), 40});
            const int size = Fit(text);
            if (label->GenerateAt(size).visibleCharacters != BestFitText::TextLength(text, true))
                continue;  // nothing fits: the minimum, cut
            Draw();
            ++checked;
            EXPECT_EQ(label->VisibleLines(), 1) << text << " at size " << size << " in " << width;
            EXPECT_EQ(label->drawnLineCount(), 1) << text << " at size " << size << " in " << width;
        }
    }
    // Boxes in which the text is cut are skipped above, so without this bound the test could pass
    // having compared almost nothing.
    EXPECT_GT(checked, 60);
}

// A title in its ribbon: a single-line label shrinks until its one line fits, where a
// wrapping one would break onto a second line.
TEST_F(BestFitTextTest, ASingleLineLabelShrinksInsteadOfWrapping) {
    engine::GameObject* node = engine::GameObject::Create("title", label->gameObject().parent());
    engine::RectTransform::Of(*node).SetSize({300, 70});
    auto* title = node->AddComponent<engine::Text>();
    title->SetFont(kFontResource);
    title->SetBestFit(true);
    title->SetBestFitRange(12, 56);
    title->SetText("レベルアップ！強化をひとつ選ぼう");
    Draw();
    const int wrapped = title->effectiveFontSize();
    title->SetSingleLine(true);
    Draw();
    EXPECT_EQ(title->drawnLineCount(), 1);
    EXPECT_LE(title->drawnBlock().w, 300.0f + 1.0f);
    EXPECT_LT(title->effectiveFontSize(), wrapped);
}

TEST_F(BestFitTextTest, VisibleLinesIsTheLineCountOfTheDrawnText) {
    label->SetText("开始战斗");
    Draw();
    EXPECT_EQ(label->VisibleLines(), 1);
    label->SetText("上\n下");
    Draw();
    EXPECT_EQ(label->VisibleLines(), 2);
    EXPECT_TRUE(label->bestFit()) << "drawing leaves the label's own settings as they were";
}

TEST_F(BestFitTextTest, WithoutAFontNothingIsBuilt) {
    label->SetText("开始战斗");
    Draw();
    // A line must have been built first; otherwise the zero below would not show that removing the
    // font discards the earlier result.
    ASSERT_EQ(label->VisibleLines(), 1);
    label->SetFont("");
    Draw();
    EXPECT_EQ(label->VisibleLines(), 0);
}

TEST_F(BestFitTextTest, WithBestFitOffTheFontSizeStands) {
    label->SetBestFit(false);
    label->SetFontSize(22);
    // With fitting on, the same text would give 40, as an earlier test shows, so 22 can only come
    // from the font size.
    EXPECT_EQ(Fit("OK"), 22);
}

TEST_F(BestFitTextTest, TheTemplateReadsTheFieldsOfAText) {
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "title", "components": [{"type": "RectTransform", "sizeDelta": [300, 80]},
            {"type": "BestFitText", "text": "强化", "bestFit": true, "minSize": 12,
             "maxSize": 60, "font": "Fonts/TaoBaoMaiCaiTi-Regular"}]})"));
    engine::GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(node, nullptr);
    // The lookup asks for the base type, as code that knows only plain labels would, and the cast
    // then proves which class the template created.
    auto* text = node->GetComponent<engine::Text>();
    ASSERT_NE(dynamic_cast<BestFitText*>(text), nullptr) << "it is found as a label";
    EXPECT_EQ(text->text(), "强化");
    EXPECT_EQ(text->minSize(), 12);
    EXPECT_EQ(text->maxSize(), 60);
}

class TextGradientTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterLanguageComponents();
        engine::GameObject* node = engine::GameObject::Create("label");
        label = node->AddComponent<engine::Text>();
        gradient = node->AddComponent<TextGradient>();
        // Red at 0 and blue at 1 share no channel, so a byte result shows directly how far along
        // the ramp a vertex lies.
        gradient->SetEffectGradient(ColorGradient({{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}}));
    }
    void TearDown() override { _engine.reset(); }

    // The label's text block: bottom-left, top-left, top-right, bottom-right.
    static std::vector<UiVertex> Quad(Color c = Color::White()) {
        return {{{-50, -10}, c}, {{-50, 10}, c}, {{50, 10}, c}, {{50, -10}, c}};
    }

    std::unique_ptr<engine::Engine> _engine;
    engine::Text* label = nullptr;
    TextGradient* gradient = nullptr;
};

TEST_F(TextGradientTest, HorizontalRunsFromTheLeftEdgeToTheRightEdge) {
    // Adding the component was enough to hook it to the label; the test then calls ModifyMesh
    // itself, so nothing has to be drawn.
    EXPECT_TRUE(label->hasVertexModifier());
    auto quad = Quad();
    gradient->ModifyMesh(quad);
    EXPECT_EQ(quad[0].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(quad[1].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(quad[2].color, (Color{0, 0, 255, 255}));
    EXPECT_EQ(quad[3].color, (Color{0, 0, 255, 255}));
}

TEST_F(TextGradientTest, VerticalRunsFromTheBottomToTheTopAndOffsetShiftsIt) {
    gradient->SetGradientType(GradientType::Vertical);
    // The offset is subtracted from the position: the bottom edge goes from 0 to -0.5 and is held
    // at red, the top from 1 to 0.5, where 127.5 rounds to 128.
    gradient->SetOffset(0.5f);
    auto quad = Quad();
    gradient->ModifyMesh(quad);
    EXPECT_EQ(quad[0].color, (Color{255, 0, 0, 255})) << "t = -0.5 holds the start colour";
    EXPECT_EQ(quad[1].color, (Color{128, 0, 128, 255})) << "t = 0.5 is halfway";
    EXPECT_EQ(quad[3].color, quad[0].color);
}

// The left vertex meets pure red. Add saturates per channel, so 200 + 255 stays at 255, and alpha
// 100 becomes 255. Multiply scales as fractions: 128 x 255 / 255 = 128, and green 255 x 0 = 0. An
// undefined mode such as 7 behaves like Override.
TEST_F(TextGradientTest, BlendModesMeetTheVertexColour) {
    const struct {
        GradientBlend mode;
        Color vertex;
        Color left;
    } cases[] = {{GradientBlend::Override, {0, 255, 0, 100}, {255, 0, 0, 255}},
                 {GradientBlend::Add, {0, 255, 0, 100}, {255, 255, 0, 255}},
                 {GradientBlend::Add, {200, 10, 0, 255}, {255, 10, 0, 255}},
                 {GradientBlend::Multiply, {128, 255, 0, 255}, {128, 0, 0, 255}},
                 {static_cast<GradientBlend>(7), {0, 255, 0, 255}, {255, 0, 0, 255}}};
    for (const auto& c : cases) {
        gradient->SetBlendMode(c.mode);
        auto quad = Quad(c.vertex);
        gradient->ModifyMesh(quad);
        EXPECT_EQ(quad[0].color, c.left) << static_cast<int>(c.mode);
    }
}

TEST_F(TextGradientTest, OneSharedCoordinateTakesTheStartColour) {
    gradient->SetOffset(0.75f);
    // Both vertices have x = 5, so the horizontal extent is zero and a position along it would
    // mean dividing by zero.
    std::vector<UiVertex> column{{{5, -10}, Color::White()}, {{5, 10}, Color::White()}};
    gradient->ModifyMesh(column);
    EXPECT_EQ(column[0].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(column[1].color, (Color{255, 0, 0, 255}));
}

TEST_F(TextGradientTest, NothingChangesWhenInactiveEmptyOrOnAnUnknownAxis) {
    std::vector<UiVertex> none;
    gradient->ModifyMesh(none);
    EXPECT_TRUE(none.empty());

    // An undefined axis leaves the mesh alone, unlike an undefined blend mode, which still colours
    // it. The top-right vertex is checked because either real axis would turn it blue.
    gradient->SetGradientType(static_cast<GradientType>(3));
    auto quad = Quad();
    gradient->ModifyMesh(quad);
    EXPECT_EQ(quad[2].color, Color::White());

    // A valid axis is restored first, so that only the disabled state can explain the quad staying
    // white.
    gradient->SetGradientType(GradientType::Horizontal);
    gradient->SetEnabled(false);
    gradient->ModifyMesh(quad);
    EXPECT_EQ(quad[2].color, Color::White());
}

TEST_F(TextGradientTest, RemovingTheEffectClearsTheLabelsHook) {
    // The gradient pointer dangles after this call, so only the label is examined.
    engine::GameObject::DestroyImmediate(gradient);
    EXPECT_FALSE(label->hasVertexModifier());
}

TEST_F(TextGradientTest, TheTemplateSetsEveryField) {
    // The keys are listed with time 1 before time 0, so the checks below also cover input out of
    // order. One colour is a hex string without alpha, which loads as opaque, and the other an
    // array of bytes; the axis is given by name and the blend mode by number.
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "title", "components": [{"type": "Text"},
            {"type": "TextGradient", "_gradientType": "Vertical", "_blendMode": 2,
             "_offset": 0.25, "_effectGradient": [{"time": 1, "color": "#0000FF"},
                                                   {"time": 0, "color": [255, 0, 0, 255]}]}]})"));
    engine::GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(node, nullptr);
    auto* loaded = node->GetComponent<TextGradient>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->gradientType(), GradientType::Vertical);
    EXPECT_EQ(loaded->blendMode(), GradientBlend::Multiply);
    EXPECT_FLOAT_EQ(loaded->offset(), 0.25f);
    ASSERT_EQ(loaded->effectGradient().keys().size(), 2u);
    EXPECT_EQ(loaded->effectGradient().Evaluate(0.0f).ToColor(), (Color{255, 0, 0, 255}));
    EXPECT_EQ(loaded->effectGradient().Evaluate(1.0f).ToColor(), (Color{0, 0, 255, 255}));
}

// Drawn for real: the gradient sees a quad per glyph, so an inner colour key lands on the
// middle glyphs and the mark-up colours reach the blend.
class DrawnGradientTest : public CanvasTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CanvasTest::SetUp());
        engine::GameObject* node = engine::GameObject::Create("label", canvas);
        engine::RectTransform::Of(*node).SetSize({600, 80});
        label = node->AddComponent<engine::Text>();
        label->SetFont(kFontResource);
        label->SetFontSize(40);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        gradient = node->AddComponent<TextGradient>();
        // Keep a copy of what the effect made, vertex by vertex.
        label->SetVertexModifier([this](std::vector<UiVertex>& vertices) {
            gradient->ModifyMesh(vertices);
            seen = vertices;
        });
        Frame();
    }
    void DrawAgain() {
        seen.clear();
        Draw();
    }

    engine::Text* label = nullptr;
    TextGradient* gradient = nullptr;
    std::vector<UiVertex> seen;
};

TEST_F(DrawnGradientTest, EveryGlyphIsAQuadAndAnInnerKeyColoursTheMiddle) {
    gradient->SetEffectGradient(
        ColorGradient({{0.0f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1.0f, {0, 0, 1, 1}}}));
    label->SetText("ABCDE");
    DrawAgain();
    ASSERT_EQ(seen.size(), 5u * 4u);
    for (size_t g = 1; g < 5; ++g)
        EXPECT_GT(seen[g * 4].position.x, seen[(g - 1) * 4].position.x) << g;
    // The ends take the outer keys, the middle glyph the inner green.
    EXPECT_EQ(seen[0].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(seen[19].color, (Color{0, 0, 255, 255}));
    const Color middle = seen[2 * 4].color;
    EXPECT_GT(middle.g, 150) << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
    // Spaces are no glyphs.
    label->SetText("A B");
    DrawAgain();
    EXPECT_EQ(seen.size(), 2u * 4u);
}

TEST_F(DrawnGradientTest, MultiplyKeepsTheMarkupColours) {
    gradient->SetBlendMode(GradientBlend::Multiply);
    gradient->SetEffectGradient(ColorGradient({{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 1}}}));
    label->SetColor({255, 255, 255, 255});
    label->SetText("<color=#FF0000FF>R</color>W");
    DrawAgain();
    ASSERT_EQ(seen.size(), 2u * 4u);
    EXPECT_EQ(seen[0].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(seen[4].color, (Color{255, 255, 255, 255}));
}

// Halfway between the keys, (0.5 - 0.25) / (0.75 - 0.25) = 0.5 gives grey 128. Positions outside
// 0.25 to 0.75 take the nearer key's colour, and a gradient with no keys is white.
TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
    const ColorGradient gradient({{0.25f, {0, 0, 0, 1}}, {0.75f, {1, 1, 1, 1}}});
    EXPECT_EQ(gradient.Evaluate(-1.0f).ToColor(), (Color{0, 0, 0, 255}));
    EXPECT_EQ(gradient.Evaluate(0.5f).ToColor(), (Color{128, 128, 128, 255}));
    EXPECT_EQ(gradient.Evaluate(2.0f).ToColor(), Color::White());
    EXPECT_EQ(ColorGradient().Evaluate(0.3f).ToColor(), Color::White());
}

}  // namespace
}  // namespace Tezmo

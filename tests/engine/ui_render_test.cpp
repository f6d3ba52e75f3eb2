#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyAnimation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Color;

// The colour seen where no element covers the template; it also serves to prove that something was
// clipped or left unfilled.
constexpr Color kBackground{0x20, 0x30, 0x40, 255};

// The sample template drawn by the offscreen backend at 540 x 960 (half the reference), so an
// output pixel is two canvas units.
class UiRenderTest : public uitest::UiTest {
protected:
    // The backend is attached before the template is built, so components find a text renderer and
    // device from the start. The closing frame lets them update once before a test looks at them.
    void SetUp() override {
        uitest::UiTest::SetUp();
        backend = engine::CreateBackend({.headless = true, .width = 540, .height = 960});
        ASSERT_NE(backend, nullptr);
        engine::Graphics::Attach(&backend->Device(), &backend->Text());
        root = engine::Templates::Instance().Instantiate("Prefabs/test/ui_sample");
        ASSERT_NE(root, nullptr);
        Frame();
    }
    // Detaching comes first because the graphics layer was given raw pointers into the backend.
    // The backend goes last, so it outlives whatever the base fixture tears down.
    void TearDown() override {
        engine::Graphics::Detach();
        uitest::UiTest::TearDown();
        backend.reset();
    }

    // Clearing to black makes uncovered pixels recognisable, which the fade and letterbox tests
    // rely on. The check on the read is non-fatal because GoogleTest's fatal assertions cannot be
    // used in a function that returns a value.
    engine::RgbaImage Draw() {
        auto& device = backend->Device();
        device.Clear(Color::Black());
        renderer.Render(device);
        device.Present();
        auto frame = device.ReadPixels();
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(engine::RgbaImage{});
    }
    // The output pixel of a canvas point given with top-left origin (as CanvasRect is).
    static Color At(const engine::RgbaImage& frame, float canvasX, float canvasY) {
        return frame.At(static_cast<int>(canvasX / 2), static_cast<int>(canvasY / 2));
    }
    // Callers use the result without a check, so a path must exist in the template.
    engine::GameObject* Node(const char* path) { return root->FindPath(path); }

    std::unique_ptr<engine::Backend> backend;
    engine::CanvasRenderer renderer;
    engine::GameObject* root = nullptr;
};

// Alpha is not compared. The tolerance leaves room for rounding in blending and scaling.
void ExpectColor(Color actual, Color expected, int tolerance = 6) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(UiRenderTest, TheTemplateLoadsEveryField) {
    auto* dial = Node("window/dial")->GetComponent<engine::Image>();
    EXPECT_EQ(dial->type(), engine::ImageType::Filled);
    EXPECT_EQ(dial->fillMethod(), engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(dial->fillAmount(), 0.25f);
    EXPECT_FALSE(dial->raycastTarget());
    auto* toggle = Node("window/toggle")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    // The template refers to the mark by path, so this checks that the reference was resolved to
    // the very node in this instance and not to a copy.
    EXPECT_EQ(toggle->graphic(), Node("window/toggle/check"));
    EXPECT_FLOAT_EQ(Node("window/hp")->GetComponent<engine::Slider>()->value(), 0.5f);
    auto* scroll = Node("window/list")->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(&scroll->content()->gameObject(), Node("window/list/content"));
    auto* title = Node("window/title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->fontFamily(), "WenQuanYi Micro Hei");
    EXPECT_EQ(title->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->fontSize(), 80);
    auto* label = Node("window/okButton/label")->GetComponent<engine::Text>();
    EXPECT_TRUE(label->bestFit());
    EXPECT_EQ(label->minSize(), 20);
    EXPECT_EQ(label->maxSize(), 100);
    auto* animation = Node("window")->GetComponent<engine::LegacyAnimation>();
    EXPECT_FLOAT_EQ(animation->Length("Pop"), 0.3f);
    EXPECT_FLOAT_EQ(animation->Length("Put"), 0.2f);
    const engine::RectF button =
        Node("window/okButton")->GetComponent<engine::RectTransform>()->CanvasRect();
    // Compared exactly, without tolerance; tapping the button at its centre depends on this
    // rectangle.
    EXPECT_EQ(button, (engine::RectF{340, 1640, 400, 160}));
}

TEST_F(UiRenderTest, ScreenshotShowsEachElementWhereTheLayoutPutsIt) {
    const auto frame = Draw();
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    backend->Device().SaveScreenshot(std::filesystem::temp_directory_path() / "ui_sample.png");

    ExpectColor(At(frame, 20, 20), kBackground);
    ExpectColor(At(frame, 240, 810), {0x20, 0xC0, 0x40, 255});  // toggle's check mark
    ExpectColor(At(frame, 190, 810), Color::White());           // toggle's frame
    // With a fill amount of 0.25, of the three points sampled around the dial only the upper right
    // one is coloured.
    ExpectColor(At(frame, 890, 760), {0x00, 0xFF, 0xFF, 255});  // dial: first quarter filled
    ExpectColor(At(frame, 790, 860), kBackground);              // dial: the rest empty
    ExpectColor(At(frame, 890, 860), kBackground);
    // Half white over the background: (255 + 32) / 2 is about 144, or 0x90, and green and blue
    // follow the same way to 0x98 and 0xA0.
    ExpectColor(At(frame, 840, 1110), {0x90, 0x98, 0xA0, 255}, 8);  // white at group alpha 0.5
    ExpectColor(At(frame, 390, 1060), {0xE0, 0xC0, 0x20, 255});     // hp fill up to half
    ExpectColor(At(frame, 700, 1060), {0x40, 0x40, 0x40, 255});     // hp background after it
    ExpectColor(At(frame, 540, 1280), {0xC0, 0x40, 0x40, 255});     // first row of the list
    // Canvas y 1600 is pixel row 800 and 1625 is row 812, so the lower edge of the scroll view
    // must fall between them.
    ExpectColor(At(frame, 540, 1600), {0xC0, 0xC0, 0x40, 255});     // fourth row, inside the view
    ExpectColor(At(frame, 540, 1625), kBackground);                 // fourth row, clipped away
    ExpectColor(At(frame, 380, 1660), {0xE0, 0x40, 0x40, 255});     // the button

    const Color badge = At(frame, 540, 510);  // the SVG button art
    // Comparing channels instead of an exact colour keeps the check independent of the art's
    // precise shade.
    EXPECT_GT(badge.g, badge.r);
    EXPECT_GT(badge.g, badge.b);

    // The title: white glyphs, and the red "12" from its mark-up.
    int white = 0;
    int red = 0;
    // These are output pixels, not canvas units: rows 40 to 109 cover canvas y 80 to 219.
    for (int y = 40; y < 110; ++y) {
        for (int x = 45; x < 495; ++x) {
            const Color c = frame.At(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
            if (c.r > 200 && c.g < 110 && c.b < 110) ++red;
        }
    }
    // Lower bounds rather than exact counts, since glyph edges are blended and depend on the font
    // rasteriser.
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 20);
}

TEST_F(UiRenderTest, AnUnchangedFrameRasterisesNothing) {
    // The first draw fills the caches, so the counts must be taken after it.
    Draw();
    const size_t rendered = backend->Text().RenderCount();
    const size_t textures = backend->Device().CachedTextureCount();
    Draw();
    EXPECT_EQ(backend->Text().RenderCount(), rendered);
    EXPECT_EQ(backend->Device().CachedTextureCount(), textures);
    // Fading a label costs nothing either; changing its text does.
    auto* title = Node("window/title")->GetComponent<engine::Text>();
    // Alpha must be applied when the finished text is drawn. If it were part of the rendered text,
    // every step of a fade would rasterise the label again.
    title->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(backend->Text().RenderCount(), rendered);
    title->SetText("Wave 13");
    Draw();
    // Exactly one more: the changed label is rendered again and the other texts are still reused.
    EXPECT_EQ(backend->Text().RenderCount(), rendered + 1);
}

TEST_F(UiRenderTest, AWindowResizedThroughManySizesKeepsTheTexturesOfFewOfThem) {
    Draw();
    const size_t textures = backend->Device().CachedTextureCount();
    ASSERT_GT(textures, 0u);
    // A window edge dragged across the screen: every frame has a size of its own.
    for (int step = 1; step <= 40; ++step) {
        ASSERT_TRUE(backend->ResizeOutput(540 + 7 * step, 960 + 11 * step));
        Draw();
    }
    EXPECT_LE(backend->Device().CachedTextureCount(), 2 * textures);
}

TEST_F(UiRenderTest, TappingTheDrawnButtonClicksIt) {
    int clicks = 0;
    // The listener refers to a local variable, so no click may reach the button after this test
    // body ends.
    Node("window/okButton")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // Output pixels of the button's centre: canvas (540, 1720) at half scale.
    Tap({270, 860});
    EXPECT_EQ(clicks, 1);
    Tap({270, 700});  // on the list, not the button
    EXPECT_EQ(clicks, 1);
    // Pixel (120, 405) is canvas (240, 810), the point where the check mark is sampled below. The
    // toggle starts on, so a single tap turns it off and uncovers the white frame.
    Tap({120, 405});  // the toggle
    EXPECT_FALSE(Node("window/toggle")->GetComponent<engine::Toggle>()->isOn());
    const auto frame = Draw();
    SCOPED_TRACE("the check mark is gone");
    ExpectColor(At(frame, 240, 810), Color::White());
}

TEST_F(UiRenderTest, ThePopClipFadesTheViewIn) {
    auto* animation = Node("window")->GetComponent<engine::LegacyAnimation>();
    animation->Play("Pop");
    // Drawn with no frame in between, so the clip's starting alpha must already hold for the very
    // first image or the view would flash.
    const auto hidden = Draw();
    EXPECT_EQ(hidden.At(10, 10), Color::Black()) << "alpha 0 at the start";
    // Has to outlast the 0.3 second clip, which the check on isPlaying confirms.
    Frames(30);
    EXPECT_FALSE(animation->isPlaying());
    ExpectColor(Draw().At(10, 10), kBackground);
}

TEST_F(UiRenderTest, LetterboxStaysEmptyOnAWideWindow) {
    // The template stays as it is and only the output is swapped, so this also shows that drawing
    // does not depend on the backend it was built with.
    engine::Graphics::Detach();
    auto wide = engine::CreateBackend({.headless = true, .width = 1000, .height = 1000});
    ASSERT_NE(wide, nullptr);
    engine::Graphics::Attach(&wide->Device(), &wide->Text());
    auto& device = wide->Device();
    device.Clear(Color::Black());
    renderer.Render(device);
    device.Present();
    const auto frame = device.ReadPixels();
    ASSERT_TRUE(frame.has_value());
    // The viewport runs from x 219 to 781, which puts 100 and 900 in the bars and 500 inside.
    EXPECT_EQ(frame->At(100, 500), Color::Black()) << "left letterbox";
    ExpectColor(frame->At(500, 20), kBackground);
    EXPECT_EQ(frame->At(900, 500), Color::Black()) << "right letterbox";
    engine::Graphics::Detach();
    // The fixture's backend must be back in place before the local one is destroyed at the end of
    // this scope, or the graphics layer would keep pointers to a dead device.
    engine::Graphics::Attach(&backend->Device(), &backend->Text());
}

}  // namespace

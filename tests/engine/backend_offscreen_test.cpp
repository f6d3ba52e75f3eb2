#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/ImageIO.h"
#include "engine/platform/Log.h"
#include "prefs/TempDirectory.h"

namespace {

using engine::Color;
using engine::RectF;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGrey{40, 40, 40, 255};

// Left half red, right half blue.
engine::RgbaImage SplitImage(int w, int h) {
    engine::RgbaImage image{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The division rounds down: a width of 8 gives four red columns, while an odd width
            // gives its extra column to blue.
            const Color c = x < w / 2 ? kRed : kBlue;
            image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return image;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

class BackendOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = engine::CreateBackend({.headless = true});
        ASSERT_NE(backend, nullptr);
        // Borrowed from backend, so it must not be used once backend is reset.
        device = &backend->Device();
        ASSERT_FALSE(dir.Path().empty());
    }

    // Reads the whole frame for one pixel. A failed read returns transparent, which cannot pass
    // for the opaque colours the tests expect.
    Color PixelAt(int x, int y) {
        const auto frame = device->ReadPixels();
        return frame ? frame->At(x, y) : Color::Transparent();
    }

    engine::testing::TempDirectory dir;
    // Declared after dir, so it is destroyed first, while the directory still exists.
    std::unique_ptr<engine::Backend> backend;
    engine::RenderDevice* device = nullptr;
};

TEST_F(BackendOffscreenTest, IsAHeadlessPortraitFrameWithoutAudioDevice) {
    EXPECT_TRUE(backend->IsHeadless());
    EXPECT_FALSE(backend->HasAudioDevice());
    EXPECT_EQ(device->OutputWidth(), 540);
    EXPECT_EQ(device->OutputHeight(), 960);
    EXPECT_EQ(device->Viewport(), (RectF{0, 0, 540, 960}));

    auto wide = engine::CreateBackend({.headless = true, .width = 1000, .height = 1000});
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->Device().Viewport(), (RectF{125, 0, 750, 1000}));  // a 3:4 column

    auto tall = engine::CreateBackend({.headless = true, .width = 1080, .height = 2340});
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->Device().Viewport(), (RectF{0, 0, 1080, 2340}));
}

TEST_F(BackendOffscreenTest, RefusesSizesThatAreNotPositive) {
    engine::LogCapture log;
    EXPECT_EQ(engine::CreateBackend({.headless = true, .width = 0, .height = 960}), nullptr);
    EXPECT_EQ(engine::CreateBackend({.headless = true, .width = 540, .height = -1}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(BackendOffscreenTest, FillsRectanglesAndBlendsAlpha) {
    device->Clear(kGrey);
    // Covers x 100 to 149 and y 200 to 259. The right and bottom edges are exclusive, so the
    // checks sit on both sides of the boundary.
    device->FillRect({100, 200, 50, 60}, kRed);
    device->FillRect({300, 300, 10, 10}, {0, 0, 255, 128});
    device->Present();
    EXPECT_EQ(PixelAt(100, 200), kRed);
    EXPECT_EQ(PixelAt(149, 259), kRed);
    EXPECT_EQ(PixelAt(150, 200), kGrey);
    EXPECT_EQ(PixelAt(99, 200), kGrey);
    // Alpha 128 is about half: blue rises from 40 to about 147 and red falls from 40 to about 20.
    // The tolerance of 3 allows for rounding in the renderer.
    const Color mixed = PixelAt(305, 305);
    EXPECT_NEAR(mixed.b, 40 + (255 - 40) / 2, 3);
    EXPECT_NEAR(mixed.r, 20, 3);
    EXPECT_EQ(device->PresentedFrames(), 1u);
}

TEST_F(BackendOffscreenTest, AdditiveBlendAddsLight) {
    device->Clear({100, 0, 0, 255});
    // The channels add up to 100 + 100 = 200 red and 0 + 50 = 50 green. Both stay below 255, so
    // clamping cannot hide a wrong sum.
    device->FillRect({0, 0, 10, 10}, {100, 50, 0, 255}, engine::BlendMode::Additive);
    EXPECT_EQ(PixelAt(5, 5), (Color{200, 50, 0, 255}));
}

TEST_F(BackendOffscreenTest, DrawsPngTexturesWithFlipAndTint) {
    const auto file = dir.Path() / "split.png";
    ASSERT_TRUE(engine::ImageIO::SavePngPixels(file, SplitImage(8, 4)));
    const auto texture = device->LoadTexture(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_FLOAT_EQ(texture->Scale(), 1.0f);

    // The draws lie 100 pixels apart vertically, so each can be sampled without touching another.
    device->Clear(Color::Black());
    device->Draw(*texture, {0, 0, 80, 40});
    device->Draw(*texture, {0, 100, 80, 40}, {.flipX = true});
    // Stretches the left 4 x 4 pixels to 40 x 40. Were the source rectangle ignored, the sample at
    // x = 35 would fall in the blue half.
    device->Draw(*texture, {0, 0, 4, 4}, {0, 200, 40, 40}, {});  // the red half only
    // The turn is about the centre of the target, so the picture stays in its rectangle and only
    // the halves change places.
    device->Draw(*texture, {0, 300, 80, 40}, {.angleDegrees = 180.0f});
    device->Draw(*texture, {0, 400, 80, 40}, {.tint = {255, 255, 255, 0}});  // invisible
    EXPECT_EQ(PixelAt(10, 20), kRed);
    EXPECT_EQ(PixelAt(70, 20), kBlue);
    EXPECT_EQ(PixelAt(10, 120), kBlue);
    EXPECT_EQ(PixelAt(70, 120), kRed);
    EXPECT_EQ(PixelAt(35, 220), kRed);
    EXPECT_EQ(PixelAt(10, 320), kBlue);
    EXPECT_EQ(PixelAt(70, 320), kRed);
    EXPECT_EQ(PixelAt(10, 420), Color::Black());
}

TEST_F(BackendOffscreenTest, RasterisesSvgAtTheAskedScale) {
    const auto file = dir.Path() / "dot.svg";
    WriteFile(
        file,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        R"(<rect x="0" y="0" width="10" height="10" fill="#00FF00"/></svg>)");
    const auto native = device->LoadTexture(file);
    // Scale 4 turns the 20 x 10 drawing into 80 x 40 pixels, so the draw below maps texture pixels
    // one to one to the frame.
    const auto sharp = device->LoadTexture(file, 4.0f);
    ASSERT_NE(native, nullptr);
    ASSERT_NE(sharp, nullptr);
    EXPECT_EQ(native->Width(), 20);
    EXPECT_EQ(native->Height(), 10);
    EXPECT_EQ(sharp->Width(), 80);
    EXPECT_EQ(sharp->Height(), 40);
    EXPECT_FLOAT_EQ(sharp->Scale(), 4.0f);

    device->Clear(Color::Black());
    device->Draw(*sharp, {100, 100, 80, 40});
    EXPECT_EQ(PixelAt(120, 120), kGreen);
    // The empty half is transparent and must leave the opaque black behind it. The alpha check
    // also exposes a failed read, which a green value of 0 would not.
    EXPECT_EQ(PixelAt(170, 120).a, 255);
    EXPECT_EQ(PixelAt(170, 120).g, 0) << "the right half of the art is empty";
}

TEST_F(BackendOffscreenTest, CachesTexturesByFileAndScale) {
    const auto file = dir.Path() / "split.png";
    ASSERT_TRUE(engine::ImageIO::SavePngPixels(file, SplitImage(4, 4)));
    const auto first = device->LoadTexture(file);
    EXPECT_EQ(device->LoadTexture(file), first);
    // A path with a redundant dot must resolve to the same cache key, or one file would be loaded
    // twice.
    EXPECT_EQ(device->LoadTexture(dir.Path() / "." / "split.png"), first);
    // The scale is part of the key, so this adds the second of the two entries counted below.
    EXPECT_NE(device->LoadTexture(file, 2.0f), first);
    EXPECT_EQ(device->CachedTextureCount(), 2u);

    engine::LogCapture log;
    EXPECT_EQ(device->LoadTexture(dir.Path() / "missing.png"), nullptr);
    EXPECT_EQ(device->LoadTexture(dir.Path() / "missing.png"), nullptr);
    // Counted before the bad scales are tried, so anything those calls log cannot affect the
    // number.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a missing file is tried once";
    EXPECT_EQ(device->LoadTexture(file, 0.0f), nullptr);
    EXPECT_EQ(device->LoadTexture(file, -1.0f), nullptr);
    EXPECT_EQ(device->LoadTexture(file, 1e30f), nullptr);
    // NaN compares false with everything, so a test for scale <= 0 alone would let it through.
    EXPECT_EQ(device->LoadTexture(file, std::numeric_limits<float>::quiet_NaN()), nullptr);

    device->ClearTextureCache();
    EXPECT_EQ(device->CachedTextureCount(), 0u);
    EXPECT_NE(device->LoadTexture(file), nullptr);
}

TEST_F(BackendOffscreenTest, CreatesTexturesFromPixelsAndRejectsWrongSizes) {
    const auto texture = device->CreateTexture(SplitImage(2, 2));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    engine::LogCapture log;
    // A 2 x 1 RGBA image needs 2 * 1 * 4 = 8 bytes, so this is one short.
    const std::vector<uint8_t> few(7, 0);
    EXPECT_EQ(device->CreateTexture(2, 1, few), nullptr);
    EXPECT_EQ(device->CreateTexture(0, 0, {}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(BackendOffscreenTest, ClipLimitsDrawingAndClearLiftsIt) {
    device->Clear(Color::Black());
    // Lets through x and y from 10 to 29, so 15 is drawn while 5 and 35 stay black.
    device->SetClip(RectF{10, 10, 20, 20});
    device->FillRect({0, 0, 100, 100}, kRed);
    EXPECT_EQ(PixelAt(15, 15), kRed);
    EXPECT_EQ(PixelAt(5, 5), Color::Black());
    EXPECT_EQ(PixelAt(35, 35), Color::Black());

    // A rectangle without area is not the same as no clip: this one blocks all drawing, while
    // std::nullopt below removes the limit.
    device->SetClip(RectF{50, 50, 0, 0});
    device->FillRect({0, 0, 100, 100}, kBlue);
    EXPECT_EQ(PixelAt(50, 50), Color::Black()) << "an empty clip hides everything";

    device->SetClip(std::nullopt);
    device->FillRect({0, 0, 100, 100}, kGreen);
    EXPECT_EQ(PixelAt(5, 5), kGreen);

    device->SetClip(RectF{0, 0, 1, 1});
    // Clear has to drop the one-pixel clip, or the fill that follows could not reach (50, 50).
    device->Clear(kGrey);
    device->FillRect({0, 0, 100, 100}, kBlue);
    EXPECT_EQ(PixelAt(50, 50), kBlue);
}

TEST_F(BackendOffscreenTest, DrawsColouredAndTexturedTriangles) {
    device->Clear(Color::Black());
    const std::vector<engine::Vertex> quad{{{0, 0}, kRed, {0, 0}},
                                           {{100, 0}, kRed, {1, 0}},
                                           {{100, 100}, kRed, {1, 1}},
                                           {{0, 100}, kRed, {0, 1}}};
    // Two triangles share the diagonal from (0, 0) to (100, 100). The sample at (80, 20) lies in
    // the first and the one at (20, 80) in the second, so losing either shows.
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    device->DrawTriangles(nullptr, quad, indices);
    EXPECT_EQ(PixelAt(20, 80), kRed);
    EXPECT_EQ(PixelAt(80, 20), kRed);
    EXPECT_EQ(PixelAt(120, 20), Color::Black());

    const auto texture = device->CreateTexture(SplitImage(8, 8));
    std::vector<engine::Vertex> white = quad;
    for (auto& v : white) {
        // The vertex colour multiplies the texture, so white leaves the texture's red and blue as
        // they are.
        v.color = Color::White();
        v.position.y += 200;
    }
    device->DrawTriangles(texture.get(), white, indices);
    EXPECT_EQ(PixelAt(20, 250), kRed);
    EXPECT_EQ(PixelAt(80, 250), kBlue);

    engine::LogCapture log;
    // The quad has four vertices, so valid indices run from 0 to 3 and 9 must be reported.
    const std::vector<int> outOfRange{0, 1, 9};
    device->DrawTriangles(nullptr, quad, outOfRange);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "triangle indices"));
}

TEST_F(BackendOffscreenTest, ScreenshotReadsBackAsTheFrame) {
    device->Clear(kGrey);
    // Only two opposite corners are coloured. A screenshot mirrored along one axis would put a
    // colour into the grey corner checked below.
    device->FillRect({0, 0, 270, 480}, kRed);
    device->FillRect({270, 480, 270, 480}, kBlue);
    device->Present();
    const auto file = dir.Path() / "shot.png";
    ASSERT_TRUE(device->SaveScreenshot(file));
    const auto shot = engine::ImageIO::LoadPngPixels(file);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 540);
    EXPECT_EQ(shot->height, 960);
    EXPECT_EQ(shot->At(10, 10), kRed);
    EXPECT_EQ(shot->At(530, 950), kBlue);
    EXPECT_EQ(shot->At(530, 10), kGrey);

    engine::LogCapture log;
    // Missing parent folders are not created. This failure and the failed load below account for
    // the two errors.
    EXPECT_FALSE(device->SaveScreenshot(dir.Path() / "no" / "such" / "dir.png"));
    EXPECT_FALSE(engine::ImageIO::LoadPngPixels(dir.Path() / "nothing.png").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(BackendOffscreenTest, TexturesOutliveTheirBackendHarmlessly) {
    auto texture = device->CreateTexture(SplitImage(2, 2));
    auto other = engine::CreateBackend({.headless = true});
    ASSERT_NE(other, nullptr);
    engine::LogCapture log;
    other->Device().Draw(*texture, {0, 0, 2, 2});  // another device's texture: skipped
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "another device"));
    // The order is the point here: the backend goes first while the texture is still held, and
    // releasing the texture afterwards must not crash.
    backend.reset();
    texture.reset();  // the renderer is gone; nothing to free twice
    SUCCEED();
}

TEST_F(BackendOffscreenTest, HeadlessEventsAreOnlyTheInjectedOnes) {
    using Type = engine::InputEvent::Type;
    EXPECT_FALSE(backend->PollEvents().pointer.held);
    backend->Inject({Type::PointerDown, {10, 20}});
    EXPECT_FALSE(backend->Events().pointer.held) << "injected events wait for the next poll";
    // The press shows up only now, because Inject queues events and PollEvents applies them.
    const auto& events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.held);
    EXPECT_TRUE(events.pointer.pressedThisFrame);
    EXPECT_EQ(events.pointer.position, (engine::Vector2{10, 20}));
    // The pressed flag lasts for a single poll, even though the pointer is still down.
    EXPECT_FALSE(backend->PollEvents().pointer.pressedThisFrame);
    backend->Inject({Type::PointerMove, {30, 40}});
    backend->Inject({Type::PointerUp, {30, 40}});
    backend->Inject({Type::Quit, {}});
    // One poll takes in all three queued events, so the release and the quit request appear
    // together.
    const auto& later = backend->PollEvents();
    EXPECT_TRUE(later.pointer.releasedThisFrame);
    EXPECT_FALSE(later.pointer.held);
    EXPECT_TRUE(later.quitRequested);
}

TEST_F(BackendOffscreenTest, RealClockMovesForward) {
    const double a = backend->Now();
    const double b = backend->Now();
    EXPECT_GE(a, 0.0);
    // Two readings may be equal when the clock is coarse, so only a step backwards fails.
    EXPECT_GE(b, a);
}

}  // namespace

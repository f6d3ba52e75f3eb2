// The offscreen device draws same-size copies and one-colour triangles itself; these compare
// its frames with the ones SDL's software renderer draws for the same calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/Backend.h"

namespace {

using engine::BlendMode;
using engine::Color;
using engine::RectF;
using engine::Vertex;

constexpr Color kBackdrop{60, 90, 120, 255};

// Every alpha from clear to opaque, over a spread of colours; a fully clear border and an
// opaque middle band so runs of each kind are crossed. `smooth` keeps neighbouring texels
// within a few steps of each other (for sampling that may pick the next texel).
engine::RgbaImage Gradient(int w, int h, bool smooth = false) {
    engine::RgbaImage image{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 3 || y < 2 || x >= w - 3;
            const bool band = y >= h / 3 && y < h / 2;
            const uint8_t a = border ? 0 : band ? 255 : static_cast<uint8_t>((x * 255) / (w - 1));
            image.pixels.insert(image.pixels.end(),
                                {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - y * 5),
                                 smooth ? uint8_t{128} : static_cast<uint8_t>((x * y) % 256), a});
        }
    }
    return image;
}

struct Comparison {
    int differing = 0;  // pixels off by more than the tolerance in any channel
    int worst = 0;      // largest channel difference
};

Comparison Compare(const engine::RgbaImage& a, const engine::RgbaImage& b, int tolerance) {
    Comparison result;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int pixelWorst = 0;
        for (size_t c = 0; c < 4; ++c)
            pixelWorst = std::max(pixelWorst, std::abs(a.pixels[i + c] - b.pixels[i + c]));
        result.worst = std::max(result.worst, pixelWorst);
        if (pixelWorst > tolerance) ++result.differing;
    }
    return result;
}

class BackendDirectDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = engine::CreateBackend({.headless = true, .width = 160, .height = 120});
        ASSERT_NE(backend, nullptr);
        device = &backend->Device();
        ASSERT_TRUE(device->DrawsDirectly());
        texture = device->CreateTexture(Gradient(64, 48));
        ASSERT_NE(texture, nullptr);
    }

    // The frame `draw` makes, drawn by the device itself and then by SDL.
    template <typename Draw>
    std::pair<engine::RgbaImage, engine::RgbaImage> BothWays(Draw draw) {
        std::pair<engine::RgbaImage, engine::RgbaImage> frames;
        for (const bool direct : {true, false}) {
            device->SetDrawsDirectly(direct);
            device->Clear(kBackdrop);
            draw(*device);
            device->Present();
            auto frame = device->ReadPixels();
            EXPECT_TRUE(frame.has_value());
            (direct ? frames.first : frames.second) = frame ? *frame : engine::RgbaImage{};
        }
        return frames;
    }

    std::unique_ptr<engine::Backend> backend;
    engine::RenderDevice* device = nullptr;
    std::shared_ptr<engine::Texture> texture;
};

TEST_F(BackendDirectDrawingTest, SameSizeCopiesMatchSdl) {
    struct Case {
        const char* name;
        RectF dst;
        engine::DrawOptions options;
        std::optional<RectF> clip;
    };
    const std::vector<Case> cases = {
        {"plain", {20, 30, 64, 48}, {}, std::nullopt},
        {"tinted", {20, 30, 64, 48}, {.tint = {200, 120, 255, 180}}, std::nullopt},
        {"additive",
         {20, 30, 64, 48},
         {.tint = {255, 255, 255, 200}, .blend = BlendMode::Additive},
         std::nullopt},
        {"flipped", {20, 30, 64, 48}, {.flipX = true, .flipY = true}, std::nullopt},
        {"half outside", {-30, 90, 64, 48}, {}, std::nullopt},
        {"clipped", {20, 30, 64, 48}, {}, RectF{40, 35, 30, 20}},
        {"empty clip", {20, 30, 64, 48}, {}, RectF{40, 35, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
            d.SetClip(c.clip);
            d.Draw(*texture, c.dst, c.options);
        });
        const Comparison result = Compare(direct, sdl, 2);
        EXPECT_EQ(result.differing, 0) << "worst channel difference " << result.worst;
    }
}

TEST_F(BackendDirectDrawingTest, OpaqueTexelsAreExactAndClearOnesLeaveTheFrame) {
    const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
        d.Draw(*texture, {20, 30, 64, 48});
    });
    EXPECT_EQ(direct.At(40, 30 + 20), sdl.At(40, 30 + 20));  // the opaque band
    EXPECT_EQ(direct.At(40, 30 + 20).a, 255);
    EXPECT_EQ(direct.At(21, 50), kBackdrop);  // the clear border
}

TEST_F(BackendDirectDrawingTest, TrianglesMatchSdlButForEdgePixels) {
    // A quad turned by about 30 degrees and a stretched one, as the world draws particles.
    const Color tint{255, 220, 180, 230};
    const std::vector<Vertex> turned = {{{40, 20}, tint, {0, 0}},
                                        {{95, 52}, tint, {1, 0}},
                                        {{71, 93}, tint, {1, 1}},
                                        {{16, 61}, tint, {0, 1}}};
    const std::vector<Vertex> stretched = {{{100, 10}, tint, {0, 0}},
                                           {{150, 10}, tint, {1, 0}},
                                           {{150, 110}, tint, {1, 1}},
                                           {{100, 110}, tint, {0, 1}}};
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    const auto smooth = device->CreateTexture(Gradient(64, 48, true));
    ASSERT_NE(smooth, nullptr);
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
        const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
            d.DrawTriangles(smooth.get(), turned, indices, blend);
            d.DrawTriangles(smooth.get(), stretched, indices, blend);
        });
        // Nearest sampling may pick the neighbouring texel (a few steps of colour away) and the
        // edge rules may differ by a pixel along the borders (about 400 pixels here).
        const Comparison result = Compare(direct, sdl, 8);
        EXPECT_LT(result.differing, 600) << result.worst;
        EXPECT_GT(Compare(direct,
                          engine::RgbaImage{direct.width, direct.height,
                                            std::vector<uint8_t>(direct.pixels.size())},
                          2)
                      .differing,
                  5000);  // and something was drawn at all
    }
}

TEST_F(BackendDirectDrawingTest, TrianglesSharingAnEdgeBlendItOnce) {
    // Half-transparent white in four triangles around a centre: a seam drawn twice would be
    // brighter than the rest.
    const Color tint{255, 255, 255, 128};
    const std::vector<Vertex> fan = {{{20, 20}, tint, {0.5f, 0.5f}},
                                     {{80, 20}, tint, {0.5f, 0.5f}},
                                     {{80, 80}, tint, {0.5f, 0.5f}},
                                     {{20, 80}, tint, {0.5f, 0.5f}},
                                     {{50, 50}, tint, {0.5f, 0.5f}}};
    const std::vector<int> indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    const engine::RgbaImage white{1, 1, {255, 255, 255, 255}};
    const auto solid = device->CreateTexture(white);
    ASSERT_NE(solid, nullptr);
    device->Clear(kBackdrop);
    device->DrawTriangles(solid.get(), fan, indices, BlendMode::Alpha);
    const auto frame = device->ReadPixels();
    ASSERT_TRUE(frame.has_value());
    const Color inside = frame->At(30, 50);
    EXPECT_NE(inside, kBackdrop);
    for (int i = 21; i < 80; ++i) {
        EXPECT_EQ(frame->At(i, i), inside) << "diagonal at " << i;
        EXPECT_EQ(frame->At(i, 100 - i), inside) << "diagonal at " << i;
    }
}

TEST_F(BackendDirectDrawingTest, RowsLongerThanOneRunCountCopyLikeSdl) {
    // Runs of one kind of alpha are counted up to 255 texels; longer ones start again.
    backend = engine::CreateBackend({.headless = true, .width = 540, .height = 960});
    ASSERT_NE(backend, nullptr);
    device = &backend->Device();
    engine::RgbaImage wide{520, 6, {}};
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            const uint8_t a = x < 300 ? 255 : x < 510 ? 100 : 0;
            wide.pixels.insert(wide.pixels.end(), {static_cast<uint8_t>(x), 200, 40, a});
        }
    }
    const auto longRows = device->CreateTexture(wide);
    ASSERT_NE(longRows, nullptr);
    const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
        d.Draw(*longRows, {10, 40, 520, 6});
        d.Draw(*longRows, {-200, 60, 520, 6});
    });
    const Comparison result = Compare(direct, sdl, 2);
    EXPECT_EQ(result.differing, 0) << "worst channel difference " << result.worst;
    EXPECT_EQ(direct.At(10 + 299, 42).a, 255);
}

TEST_F(BackendDirectDrawingTest, ScaledCopiesAreSdlsOwnPixels) {
    // The device keeps SDL's stretch of a scaled copy and lets SDL blend it: the frame must be
    // exactly the one SDL draws, for every kind of target rectangle and on the second draw too.
    struct Case {
        const char* name;
        RectF src;
        RectF dst;
        engine::DrawOptions options;
        std::optional<RectF> clip;
    };
    const RectF whole{0, 0, 64, 48};
    const std::vector<Case> cases = {
        {"grown", whole, {10, 12, 100, 70}, {}, std::nullopt},
        {"shrunk", whole, {30, 20, 40, 31}, {}, std::nullopt},
        {"fractional", whole, {12.5f, 8.9f, 81.7f, 60.2f}, {}, std::nullopt},
        {"part", {8, 6, 30, 20}, {20, 25, 90, 50}, {}, std::nullopt},
        {"tinted", whole, {10, 12, 100, 70}, {.tint = {200, 120, 255, 180}}, std::nullopt},
        {"additive",
         whole,
         {10, 12, 100, 70},
         {.tint = {255, 255, 255, 200}, .blend = BlendMode::Additive},
         std::nullopt},
        {"whole frame", {20, 16, 4, 4}, {0, 0, 160, 120}, {}, std::nullopt},
        {"inside the clip", whole, {30, 30, 50, 40}, {}, RectF{20, 20, 100, 80}},
        {"cut by the clip", whole, {10, 12, 100, 70}, {}, RectF{40, 35, 30, 20}},
        {"half outside", whole, {-30.5f, 80, 100, 70}, {}, std::nullopt},
        {"outside", whole, {170, 10, 100, 70}, {}, std::nullopt},
        {"same size after truncation", whole, {10.6f, 12.2f, 64.9f, 48.4f}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
            d.FillRect({0, 0, 160, 60}, {250, 40, 10, 120}, BlendMode::Alpha);
            d.SetClip(c.clip);
            for (int time = 0; time < 2; ++time)
                d.Draw(*texture, c.src, c.dst, c.options);
        });
        EXPECT_EQ(Compare(direct, sdl, 0).differing, 0) << Compare(direct, sdl, 0).worst;
    }
}

TEST_F(BackendDirectDrawingTest, ATextureDrawnAtManySizesStaysExact) {
    // More sizes than the texture keeps stretches of, twice over, so kept ones are replaced.
    const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
        for (int round = 0; round < 2; ++round) {
            for (int size = 0; size < 7; ++size)
                d.Draw(*texture,
                       {5.0f + size * 3, 4.0f + size * 2, 40.0f + size * 9, 30.0f + size * 7});
        }
    });
    EXPECT_EQ(Compare(direct, sdl, 0).differing, 0);
}

TEST_F(BackendDirectDrawingTest, ATranslucentShadeOverAFrameOfEveryColourIsSdlsBlend) {
    // The shade behind a dialog: one translucent colour stretched over the whole frame, here
    // over a picture that puts many values under it (scaled, so that SDL draws it both ways),
    // and a second shade over the first.
    for (const Color shade :
         {Color{0, 0, 0, 150}, Color{30, 200, 90, 1}, Color{255, 255, 255, 254}}) {
        SCOPED_TRACE(testing::Message() << int{shade.r} << "," << int{shade.a});
        const engine::RgbaImage flat{4, 4, std::vector<uint8_t>(4 * 4 * 4, 0)};
        engine::RgbaImage tinted = flat;
        for (size_t i = 0; i < tinted.pixels.size(); i += 4) {
            tinted.pixels[i] = shade.r, tinted.pixels[i + 1] = shade.g;
            tinted.pixels[i + 2] = shade.b, tinted.pixels[i + 3] = shade.a;
        }
        const auto cover = device->CreateTexture(tinted);
        ASSERT_NE(cover, nullptr);
        const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
            d.Draw(*texture, {0, 0, 160, 120});
            d.Draw(*cover, {0, 0, 160, 120});
            d.Draw(*cover, {20.5f, 10, 300, 90});
            d.Draw(*cover, {5, 5, 100, 100});
        });
        EXPECT_EQ(Compare(direct, sdl, 0).differing, 0) << Compare(direct, sdl, 0).worst;
    }
}

TEST_F(BackendDirectDrawingTest, TurnedCopiesStillGoThroughSdl) {
    const auto [direct, sdl] = BothWays([&](engine::RenderDevice& d) {
        d.Draw(*texture, {20, 30, 64, 48}, {.angleDegrees = 30.0f});
    });
    EXPECT_EQ(Compare(direct, sdl, 0).differing, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/backend/ImageIO.h"
#include "kit/GameKit.h"

namespace {

// How many distinct colours (quantised) a rectangle of the frame holds: a drawn region has
// many, an empty one a few.
size_t ColoursIn(const engine::RgbaImage& image, int x0, int y0, int x1, int y1) {
    std::set<uint32_t> colours;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    }
    return colours.size();
}

// What a player sees one second after start: the loading view with its art.
TEST(LoadingScreenshot, ShowsTheBackgroundLogoAndBarWhereTheLayoutPutsThem) {
    kit::GameKit game;
    kit::TempDir out;
    const auto file = out.path() / "loading.png";
    game.Frames(59);
    game.app().CaptureNextFrame(file);
    game.Frame();
    ASSERT_TRUE(game.app().CaptureSucceeded());

    const auto image = engine::ImageIO::LoadPngPixels(file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    EXPECT_GT(ColoursIn(*image, 0, 0, 540, 960), 200u) << "the frame is not blank";
    // The logo sits in the upper third, the bar near the bottom (canvas y -620 of 1920).
    EXPECT_GT(ColoursIn(*image, 60, 200, 480, 330), 40u) << "logo";
    const int barY = 480 + 620 / 2;
    EXPECT_GT(ColoursIn(*image, 110, barY - 12, 430, barY + 12), 8u) << "progress bar";
    // The bar's fill has moved on after a second: its left end is lit, its right end not yet.
    const auto at = [&](int x, int y) {
        const uint8_t* p = &image->pixels[(static_cast<size_t>(y) * image->width + x) * 4];
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(at(130, barY), at(420, barY) + 100) << "the fill runs from the left";
}

}  // namespace

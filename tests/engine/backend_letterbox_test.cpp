#include <gtest/gtest.h>

#include "engine/backend/Letterbox.h"

namespace {

struct LetterboxCase {
    int outputW;
    int outputH;
    engine::RectF expected;
};

class BackendLetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(BackendLetterboxTest, LargestCentredPortraitRectangle) {
    const LetterboxCase& c = GetParam();
    EXPECT_EQ(engine::LetterboxViewport(c.outputW, c.outputH), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, BackendLetterboxTest,
    ::testing::Values(LetterboxCase{540, 960, {0, 0, 540, 960}},       // exact fit
                      LetterboxCase{1080, 1920, {0, 0, 1080, 1920}},   // exact fit, larger
                      LetterboxCase{1000, 1000, {219, 0, 562, 1000}},  // bars left and right
                      LetterboxCase{800, 600, {231, 0, 337, 600}},     // landscape
                      LetterboxCase{1920, 1080, {656, 0, 607, 1080}},  // wide desktop
                      LetterboxCase{
                          1080, 2400, {0, 240, 1080, 1920}},      // tall phone: bars top and bottom
                      LetterboxCase{541, 960, {0, 0, 540, 960}},  // odd pixel left over
                      LetterboxCase{9, 16, {0, 0, 9, 16}},        // smallest exact
                      LetterboxCase{1, 1, {0, 0, 0, 1}},          // too small for a column
                      LetterboxCase{0, 960, {0, 0, 0, 0}},        // no output
                      LetterboxCase{540, -5, {0, 0, 0, 0}}));     // nonsense size

TEST(BackendLetterbox, OtherAspectRatios) {
    EXPECT_EQ(engine::LetterboxViewport(1000, 1000, 1, 1), (engine::RectF{0, 0, 1000, 1000}));
    EXPECT_EQ(engine::LetterboxViewport(1000, 500, 1, 1), (engine::RectF{250, 0, 500, 500}));
    EXPECT_EQ(engine::LetterboxViewport(1000, 500, 0, 1), engine::RectF{});
}

struct PortraitCase {
    int outputW, outputH;
    engine::RectF expected;
    const char* what;
};

class BackendPortraitViewportTest : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(BackendPortraitViewportTest, FillsPortraitOutputsAndKeepsAColumnOnOthers) {
    const PortraitCase& c = GetParam();
    EXPECT_EQ(engine::PortraitViewport(c.outputW, c.outputH), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, BackendPortraitViewportTest,
    ::testing::Values(PortraitCase{1080, 1920, {0, 0, 1080, 1920}, "9:16"},
                      PortraitCase{1080, 2340, {0, 0, 1080, 2340}, "9:19.5"},
                      PortraitCase{1080, 2520, {0, 0, 1080, 2520}, "9:21, the tallest filled"},
                      PortraitCase{1536, 2048, {0, 0, 1536, 2048}, "3:4, the widest filled"},
                      PortraitCase{1537, 2048, {0, 0, 1536, 2048}, "a pixel wider than 3:4"},
                      PortraitCase{1000, 1000, {125, 0, 750, 1000}, "square: a 3:4 column"},
                      PortraitCase{1920, 1080, {555, 0, 810, 1080}, "desktop: a 3:4 column"},
                      PortraitCase{900, 2400, {0, 150, 900, 2100}, "taller than 9:21"},
                      PortraitCase{0, 960, {0, 0, 0, 0}, "no output"},
                      PortraitCase{540, -5, {0, 0, 0, 0}, "nonsense size"}));

}  // namespace

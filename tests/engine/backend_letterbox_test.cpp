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

}  // namespace

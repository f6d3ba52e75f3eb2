#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FramePacer.h"

namespace {

// Frames ending at the given times (seconds) on a steady clock, each begun after the wait the
// pacer asked for after the one before, and the wait after each.
struct PaceCase {
    std::string name;
    int fps;
    bool vsync;
    std::vector<double> ends;
    std::vector<double> waits;
};

class FramePacerTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, WaitsForTheNextDeadline) {
    const PaceCase& c = GetParam();
    host::FramePacer pacer(c.fps);
    ASSERT_EQ(c.ends.size(), c.waits.size());
    for (size_t i = 0; i < c.ends.size(); ++i)
        EXPECT_NEAR(pacer.Delay(c.ends[i], c.vsync), c.waits[i], 1e-9) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerTest,
    ::testing::Values(
        // 10 fps keeps the numbers round: a frame is due every 0.1 s.
        PaceCase{
            "quick_frames_wait_out_the_period", 10, false, {0.0, 0.13, 0.22}, {0.1, 0.07, 0.08}},
        PaceCase{"a_slow_frame_does_not_push_the_later_ones",
                 10,
                 false,
                 {0.0, 0.15, 0.21, 0.31},
                 {0.1, 0.05, 0.09, 0.09}},
        PaceCase{"a_frame_late_by_a_whole_period_starts_afresh",
                 10,
                 false,
                 {0.0, 0.45, 0.5},
                 {0.1, 0.0, 0.05}},
        PaceCase{"a_display_that_paces_the_frames_is_not_waited_on",
                 60,
                 true,
                 {0.0, 2.0 / 60, 3.0 / 60},
                 {1.0 / 60, 0.0, 0.0}},
        PaceCase{"vsync_that_does_not_wait_is_paced_like_none",
                 10,
                 true,
                 {0.0, 0.11, 0.21},
                 {0.1, 0.09, 0.09}},
        PaceCase{"a_cap_below_the_display_rate_is_kept_with_vsync",
                 30,
                 true,
                 {0.0, 3.0 / 60, 5.0 / 60},
                 {1.0 / 30, 1.0 / 60, 1.0 / 60}}),
    [](const auto& info) { return info.param.name; });

TEST(FramePacer, TheRateIsKeptWithinItsRange) {
    EXPECT_DOUBLE_EQ(host::FramePacer(0).Period(), 1.0);
    EXPECT_DOUBLE_EQ(host::FramePacer(1000).Period(), 1.0 / 240);
    EXPECT_DOUBLE_EQ(host::FramePacer().Period(), 1.0 / 60);
}

}  // namespace

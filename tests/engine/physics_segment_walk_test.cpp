#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/SegmentWalk.h"

namespace {

using engine::RectF;
using engine::SegmentWalk;
using engine::Vector2;

// A 3 x 3 grid of 100 px cells, index row * 3 + col; `gap` pixels of nothing between cells.
std::vector<RectF> Grid(float gap) {
    std::vector<RectF> boxes;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            boxes.push_back(
                {col * 100.0f + gap / 2, row * 100.0f + gap / 2, 100.0f - gap, 100.0f - gap});
    }
    return boxes;
}

struct WalkCase {
    std::string name;
    float gap;
    Vector2 from;
    Vector2 to;
    std::vector<size_t> crossed;
};

class SegmentWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(SegmentWalkTest, CrossesTheBoxesInTheOrderItReachesThem) {
    const WalkCase& c = GetParam();
    EXPECT_EQ(SegmentWalk::Crossed(c.from, c.to, Grid(c.gap)), c.crossed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentWalkTest,
    ::testing::Values(
        WalkCase{"along_a_row", 0, {50, 50}, {250, 50}, {0, 1, 2}},
        WalkCase{"back_along_the_row", 0, {250, 50}, {50, 50}, {2, 1, 0}},
        WalkCase{"down_a_column", 0, {150, 20}, {150, 280}, {1, 4, 7}},
        WalkCase{"an_exact_diagonal_skips_the_side_cells", 0, {50, 50}, {250, 250}, {0, 4, 8}},
        WalkCase{"the_other_diagonal", 0, {250, 50}, {50, 250}, {2, 4, 6}},
        WalkCase{
            "a_near_diagonal_clips_the_corner_of_a_side_cell", 0, {40, 50}, {150, 150}, {0, 3, 4}},
        WalkCase{"a_shallow_line_crosses_into_the_next_row", 0, {10, 80}, {290, 130}, {0, 1, 4, 5}},
        WalkCase{"inside_one_cell", 0, {10, 10}, {90, 90}, {0}},
        WalkCase{"a_point_is_the_cell_it_is_in", 0, {150, 150}, {150, 150}, {4}},
        WalkCase{"from_outside_the_grid", 0, {-50, 50}, {150, 50}, {0, 1}},
        WalkCase{"to_outside_the_grid", 0, {150, 250}, {150, 450}, {7}},
        WalkCase{"past_the_grid", 0, {-10, -10}, {-10, 400}, {}},
        WalkCase{"gaps_are_no_cell", 10, {50, 50}, {250, 50}, {0, 1, 2}},
        WalkCase{"in_a_gap_only", 10, {100, 20}, {100, 280}, {}},
        WalkCase{"along_a_shared_edge_is_in_the_row_past_it", 0, {50, 100}, {250, 100}, {3, 4, 5}}),
    [](const auto& info) { return info.param.name; });

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/player/PlayerFixture.h"

namespace Tezmo::PlayerTesting {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// A finger faster than the frames: every sample of a frame counts, and the way between two
// samples links each cell it crosses by the rules of a slow drag. The hero stands on (10, 3).
struct SwipeCase {
    std::string name;
    Cells red;  // painted red; every other cell on the way is blue
    Cells blue;
    Cells samples;  // the press, then moves, all inside one frame
    Cells chain;
};

class PlayerSwipe : public PlayerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PlayerSwipe, OneFrameLinksWhatASlowDragWould) {
    const SwipeCase& c = GetParam();
    PaintAll(c.red, ColorType::Red);
    PaintAll(c.blue, ColorType::Blue);
    std::vector<engine::InputEvent> samples;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        const auto [row, col] = c.samples[i];
        samples.push_back(i == 0 ? Down(row, col) : Move(row, col));
    }
    Samples(samples);
    EXPECT_EQ(player->Targets(), Chain(c.chain));
    EXPECT_FALSE(player->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSwipe,
    ::testing::Values(
        SwipeCase{"press_and_move_start_at_the_pressed_cell",
                  {{9, 3}, {8, 3}},
                  {},
                  {{9, 3}, {8, 3}},
                  {{9, 3}, {8, 3}}},
        SwipeCase{"one_long_move_links_every_cell_it_crosses",
                  {{9, 3}, {8, 3}, {7, 3}, {6, 3}},
                  {},
                  {{9, 3}, {6, 3}},
                  {{9, 3}, {8, 3}, {7, 3}, {6, 3}}},
        SwipeCase{"a_diagonal_goes_corner_to_corner",
                  {{9, 4}, {8, 5}, {7, 6}},
                  {{9, 5}, {8, 4}, {8, 6}, {7, 5}},
                  {{9, 4}, {7, 6}},
                  {{9, 4}, {8, 5}, {7, 6}}},
        SwipeCase{"backtracking_inside_the_frame_unlinks",
                  {{9, 3}, {8, 3}, {7, 3}},
                  {},
                  {{9, 3}, {7, 3}, {8, 3}},
                  {{9, 3}, {8, 3}}},
        SwipeCase{"a_refused_colour_on_the_way_stops_the_chain_there",
                  {{9, 3}, {7, 3}},
                  {{8, 3}},
                  {{9, 3}, {7, 3}},
                  {{9, 3}}},
        SwipeCase{
            "a_press_far_from_the_hero_links_nothing", {{7, 3}, {6, 3}}, {}, {{7, 3}, {6, 3}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerSwipe, APressMoveAndReleaseInOneFrameWalksTheChain) {
    PaintAll({{9, 3}, {8, 3}, {7, 3}}, ColorType::Purple);
    Samples({Down(9, 3), Move(7, 3), Up(7, 3)});
    EXPECT_TRUE(player->IsPlaying());
}

class PlayerSwipeOverViews : public PlayerTest {};

TEST_F(PlayerSwipeOverViews, SamplesOverTheViewsAreSkippedOneByOne) {
    PaintAll({{9, 3}, {8, 3}, {7, 3}}, ColorType::Purple);
    Samples({Down(9, 3)});
    engine::GameObject* panel = CoverTheBoard();
    Samples({Move(8, 3), Up(8, 3)});
    EXPECT_EQ(player->Targets(), Chain({{9, 3}}));
    EXPECT_FALSE(player->IsPlaying());

    // The views let the pointer through again: the next sample counts, as does the release.
    panel->SetActive(false);
    Samples({Down(9, 3), Move(8, 3), Up(8, 3)});
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(PlayerSwipeOverViews, ATapOnADialogOverTheBoardLeavesThePointerUp) {
    PaintAll({{9, 3}, {8, 3}}, ColorType::Purple);
    engine::GameObject* panel = CoverTheBoard();
    Samples({Down(9, 3), Up(9, 3)});  // the tap that closes the dialog
    panel->SetActive(false);
    // Hovering over the board afterwards links nothing: the finger is not down.
    Samples({Move(9, 3), Move(8, 3)});
    EXPECT_TRUE(player->Targets().empty());
    Samples({Down(9, 3), Move(8, 3)});
    EXPECT_EQ(player->Targets(), Chain({{9, 3}, {8, 3}}));
}

}  // namespace
}  // namespace Tezmo::PlayerTesting

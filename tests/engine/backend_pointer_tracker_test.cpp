/*
 * Feeds input events to a PointerTracker frame by frame and compares the state it builds up. A
 * frame starts with BeginFrame, which clears the one-frame flags but keeps the position and
 * whether the pointer is held; Apply then folds in the events in order. The table covers pointer
 * sequences, and a separate test covers quit, pause, resume and resize.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/PointerTracker.h"

namespace {

using engine::InputEvent;
using Type = InputEvent::Type;

InputEvent At(Type type, float x, float y) {
    return {type, {x, y}};
}

struct Expected {
    bool held;
    bool pressed;
    bool released;
    float x;
    float y;
};

// Both lists run in step, with one expected state per frame, and an empty inner list is a frame
// without input.
struct TrackerCase {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;  // events of each frame
    std::vector<Expected> after;                  // pointer state after each frame
};

class BackendPointerTrackerTest : public ::testing::TestWithParam<TrackerCase> {};

TEST_P(BackendPointerTrackerTest, FramesFoldIntoPointerState) {
    const TrackerCase& c = GetParam();
    engine::PointerTracker tracker;
    // The loop indexes after by the frame number, so unequal lengths must stop the test here.
    ASSERT_EQ(c.frames.size(), c.after.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        tracker.BeginFrame();
        for (const auto& event : c.frames[f])
            tracker.Apply(event);
        const auto& p = tracker.Events().pointer;
        const Expected& e = c.after[f];
        SCOPED_TRACE(testing::Message() << c.name << ", frame " << f);
        EXPECT_EQ(p.held, e.held);
        EXPECT_EQ(p.pressedThisFrame, e.pressed);
        EXPECT_EQ(p.releasedThisFrame, e.released);
        EXPECT_FLOAT_EQ(p.position.x, e.x);
        EXPECT_FLOAT_EQ(p.position.y, e.y);
    }
}

// A tap within one frame reports pressed and released together while held is already false, so
// code that looks only at held would miss it. A stray release leaves the position at (0, 0), not
// (7, 7), and a pause releases at the last position, (3, 4), ignoring the event's own (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Sequences, BackendPointerTrackerTest,
    ::testing::Values(TrackerCase{"press, drag, release",
                                  {{At(Type::PointerDown, 10, 20)},
                                   {At(Type::PointerMove, 30, 40)},
                                   {},
                                   {At(Type::PointerUp, 35, 45)},
                                   {}},
                                  {{true, true, false, 10, 20},
                                   {true, false, false, 30, 40},
                                   {true, false, false, 30, 40},
                                   {false, false, true, 35, 45},
                                   {false, false, false, 35, 45}}},
                      TrackerCase{"tap inside one frame",
                                  {{At(Type::PointerDown, 5, 5), At(Type::PointerUp, 6, 6)}, {}},
                                  {{false, true, true, 6, 6}, {false, false, false, 6, 6}}},
                      TrackerCase{"hover moves without pressing",
                                  {{At(Type::PointerMove, 1, 2)}},
                                  {{false, false, false, 1, 2}}},
                      TrackerCase{"second press while held only moves",
                                  {{At(Type::PointerDown, 1, 1)}, {At(Type::PointerDown, 9, 9)}},
                                  {{true, true, false, 1, 1}, {true, false, false, 9, 9}}},
                      TrackerCase{"release without press is ignored",
                                  {{At(Type::PointerUp, 7, 7)}},
                                  {{false, false, false, 0, 0}}},
                      TrackerCase{"pause while held releases",
                                  {{At(Type::PointerDown, 3, 4)}, {At(Type::Paused, 0, 0)}},
                                  {{true, true, false, 3, 4}, {false, false, true, 3, 4}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "tap inside
        // one frame" becomes tap_inside_one_frame. Names must stay unique after the replacement.
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast is needed because std::isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// quitRequested and inBackground persist across frames, while paused, resumed and resized last for
// one. Pause and resume are reported only when they change the background state.
TEST(BackendPointerTracker, QuitStaysSetAndPauseResumeReportOnce) {
    engine::PointerTracker tracker;
    tracker.BeginFrame();
    tracker.Apply({Type::Quit, {}});
    tracker.Apply({Type::Paused, {}});
    tracker.Apply({Type::Paused, {}});  // focus lost and background in one go
    EXPECT_TRUE(tracker.Events().quitRequested);
    EXPECT_TRUE(tracker.Events().paused);
    EXPECT_TRUE(tracker.Events().inBackground);

    tracker.BeginFrame();
    EXPECT_TRUE(tracker.Events().quitRequested);
    EXPECT_FALSE(tracker.Events().paused);
    tracker.Apply({Type::Paused, {}});
    EXPECT_FALSE(tracker.Events().paused) << "already in the background";
    tracker.Apply({Type::Resumed, {}});
    tracker.Apply({Type::Resized, {}});
    EXPECT_TRUE(tracker.Events().resumed);
    EXPECT_TRUE(tracker.Events().resized);
    EXPECT_FALSE(tracker.Events().inBackground);

    tracker.BeginFrame();
    EXPECT_FALSE(tracker.Events().resumed);
    EXPECT_FALSE(tracker.Events().resized);
    tracker.Apply({Type::Resumed, {}});
    EXPECT_FALSE(tracker.Events().resumed) << "was not paused";
}

}  // namespace

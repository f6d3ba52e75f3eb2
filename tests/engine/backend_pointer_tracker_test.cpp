#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/backend/PointerTracker.h"

namespace {

using engine::InputEvent;
using Type = InputEvent::Type;

InputEvent At(Type type, float x, float y) {
    return {type, {x, y}};
}

std::string TestName(std::string name) {
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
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
    [](const auto& info) { return TestName(info.param.name); });

struct QueueCase {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;
    std::vector<std::vector<InputEvent>> queued;  // pointerEvents after each frame
};

class BackendPointerQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(BackendPointerQueueTest, EveryChangeOfTheFrameIsQueuedInOrder) {
    const QueueCase& c = GetParam();
    engine::PointerTracker tracker;
    ASSERT_EQ(c.frames.size(), c.queued.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        tracker.BeginFrame();
        for (const auto& event : c.frames[f])
            tracker.Apply(event);
        const std::vector<InputEvent>& got = tracker.Events().pointerEvents;
        SCOPED_TRACE(testing::Message() << c.name << ", frame " << f);
        ASSERT_EQ(got.size(), c.queued[f].size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, c.queued[f][i].type) << "event " << i;
            EXPECT_FLOAT_EQ(got[i].position.x, c.queued[f][i].position.x) << "event " << i;
            EXPECT_FLOAT_EQ(got[i].position.y, c.queued[f][i].position.y) << "event " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BackendPointerQueueTest,
    ::testing::Values(QueueCase{"press and moves in one frame",
                                {{At(Type::PointerDown, 1, 1), At(Type::PointerMove, 2, 2),
                                  At(Type::PointerMove, 3, 3)},
                                 {}},
                                {{At(Type::PointerDown, 1, 1), At(Type::PointerMove, 2, 2),
                                  At(Type::PointerMove, 3, 3)},
                                 {}}},
                      QueueCase{"a whole swipe in one frame",
                                {{At(Type::PointerDown, 1, 1), At(Type::PointerMove, 5, 5),
                                  At(Type::PointerUp, 9, 9)}},
                                {{At(Type::PointerDown, 1, 1), At(Type::PointerMove, 5, 5),
                                  At(Type::PointerUp, 9, 9)}}},
                      QueueCase{"a second press while held is a move",
                                {{At(Type::PointerDown, 1, 1), At(Type::PointerDown, 4, 4)}},
                                {{At(Type::PointerDown, 1, 1), At(Type::PointerMove, 4, 4)}}},
                      QueueCase{"a release without a press is not queued",
                                {{At(Type::PointerUp, 7, 7), At(Type::PointerMove, 8, 8)}},
                                {{At(Type::PointerMove, 8, 8)}}},
                      QueueCase{"focus lost while held lifts where the pointer was",
                                {{At(Type::PointerDown, 3, 4), At(Type::PointerMove, 5, 6),
                                  At(Type::Paused, 0, 0), At(Type::Resized, 0, 0)}},
                                {{At(Type::PointerDown, 3, 4), At(Type::PointerMove, 5, 6),
                                  At(Type::PointerUp, 5, 6)}}},
                      QueueCase{
                          "the next frame starts empty",
                          {{At(Type::PointerDown, 1, 1)}, {}, {At(Type::PointerMove, 2, 2)}},
                          {{At(Type::PointerDown, 1, 1)}, {}, {At(Type::PointerMove, 2, 2)}}}),
    [](const auto& info) { return TestName(info.param.name); });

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

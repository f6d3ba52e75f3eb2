/*
 * Drives TimeManager with a hand-fed clock and checks when tasks fire, how they are found and
 * removed, and what callbacks may do to the task list during a tick. The fixture advances the
 * global engine time and then ticks the manager, which takes the scaled frame delta off each task.
 * Target objects count their calls and can run a hook inside a callback, and fresh delegates made
 * from the same target and method are equal, which is how tasks are looked up again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "third/TimeEvent/TimeManager.h"
#include "third/TimeEvent/TimeTask.h"

namespace Tezmo {
namespace {

// Counts its calls; an optional hook runs inside the call.
class Target : public engine::Object {
public:
    void on_timer() {
        // Counted before the hook runs, so a hook that clears the list or ends a lifetime does not
        // lose the call.
        ++calls;
        if (hook) {
            hook();
        }
    }
    void on_other() { ++otherCalls; }

    // Returns a new delegate each time; lookups still work because equality goes by target and
    // method.
    TimeTaskDelegate Callback() { return TimeTaskDelegate::Bind(this, &Target::on_timer); }
    void Destroy() { EndLifetime(); }

    int calls = 0;
    int otherCalls = 0;
    std::function<void()> hook;
};

class TimerManagerTest : public ::testing::Test {
protected:
    // Engine time is global to the process, so scale and clock are reset on both sides to keep one
    // test from affecting another.
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }

    // One frame of `gameDelta` seconds of game time. The unscaled step is a power of two so
    // the scaled delta comes out exact.
    void Frame(float gameDelta) {
        constexpr float kStep = 0.0625f;
        // Dividing by 0.0625 is multiplying by 16, which is exact for a float in this range. A
        // game delta of 0.25 gives scale 4, and 4 times 0.0625 is 0.25 again, so tests can expect
        // a task to reach exactly zero.
        engine::Time::SetTimeScale(gameDelta / kStep);
        Step(kStep);
        engine::Time::SetTimeScale(1.0f);
    }

    // One frame at the current time scale.
    void Step(float unscaledDelta) {
        // Real time grows by the unscaled step even when the scale is 0.
        _realNow += unscaledDelta;
        engine::Time::Advance(unscaledDelta, _realNow);
        // Has to follow Advance, since the tick works with the delta that Advance has just set.
        timers.Tick();
    }

    TimeManager timers;

private:
    double _realNow = 0.0;
};

// One table row; firesIn lists frame numbers counted from 1, and tasksLeft is the list size after
// the last frame.
struct FiringCase {
    const char* name;
    float delay;
    bool repeat;
    float frameDelta;
    int frames;
    std::vector<int> firesIn;
    size_t tasksLeft;
};

TEST_F(TimerManagerTest, FiresInTheExpectedFrames) {
    // In the 0.3 s row, 0.5 falls to 0.2 and then to about -0.1, so it fires in frame 2. The delay
    // restarts at the full 0.5 rather than 0.4, which puts the next calls in frames 4, 6 and 8. In
    // the first row 2 s divided by 0.25 s gives frame 8.
    const std::vector<FiringCase> cases = {
        {"one-shot 2 s in frames of 0.25 s", 2.0f, false, 0.25f, 10, {8}, 0},
        {"repeating 0.5 s in frames of 0.3 s drops the overshoot",
         0.5f,
         true,
         0.3f,
         8,
         {2, 4, 6, 8},
         1},
        {"delay 0 fires in the first tick", 0.0f, false, 1.0f / 60.0f, 3, {1}, 0},
        {"repeating delay 0 fires once per frame", 0.0f, true, 1.0f / 60.0f, 3, {1, 2, 3}, 1},
        {"repeating 0.25 s in frames of 0.25 s", 0.25f, true, 0.25f, 3, {1, 2, 3}, 1},
        {"negative delay fires at once", -1.0f, false, 0.125f, 2, {1}, 0},
    };
    for (const FiringCase& c : cases) {
        // Repeating tasks from the previous row are still listed, and their closures refer to
        // locals of that finished loop pass, so they must go before the next tick.
        timers.OnRelease();
        std::vector<int> fired;
        int frame = 0;
        timers.AddTask(c.delay, c.repeat,
                       TimeTaskDelegate([&fired, &frame] { fired.push_back(frame); }));
        // Uses the variable the closure captured, so the callback records the number of the frame
        // it runs in.
        for (frame = 1; frame <= c.frames; ++frame) {
            Frame(c.frameDelta);
        }
        EXPECT_EQ(fired, c.firesIn) << c.name;
        EXPECT_EQ(timers.TaskCount(), c.tasksLeft) << c.name;
    }
}

TEST_F(TimerManagerTest, OneShotIsGoneAfterItsFrame) {
    Target target;
    timers.AddTask(2.0f, false, target.Callback());
    // Seven frames make 1.75 s, leaving 0.25 s for the one frame that follows.
    for (int frame = 0; frame < 7; ++frame) {
        Frame(0.25f);
    }
    EXPECT_EQ(target.calls, 0);
    EXPECT_TRUE(timers.HasTask(target.Callback()));
    Frame(0.25f);
    EXPECT_EQ(target.calls, 1);
    EXPECT_FALSE(timers.HasTask(target.Callback()));
}

TEST_F(TimerManagerTest, TimeScaleZeroFreezesEveryTask) {
    Target target;
    timers.AddTask(0.25f, false, target.Callback());
    engine::Time::SetTimeScale(1.0f);
    Step(0.0625f);  // 0.1875 s left
    engine::Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 100; ++frame) {
        Step(0.0625f);
    }
    EXPECT_EQ(target.calls, 0);
    // The hundred frozen steps took nothing off: 0.25 minus the first 0.0625 is still 0.1875.
    EXPECT_FLOAT_EQ(timers.GetTimeTask(target.Callback())->timeDelay(), 0.1875f);

    engine::Time::SetTimeScale(1.0f);
    // 0.1875 s is three steps of 0.0625, so two must not fire the task and the third must.
    Step(0.0625f);
    Step(0.0625f);
    EXPECT_EQ(target.calls, 0);
    Step(0.0625f);
    EXPECT_EQ(target.calls, 1);
}

TEST_F(TimerManagerTest, RemoveTaskTakesOnlyTheEarlierOfTwoEqualCallbacks) {
    Target target;
    timers.AddTask(1.0f, false, target.Callback());
    timers.AddTask(3.0f, false, target.Callback());
    EXPECT_TRUE(timers.RemoveTask(target.Callback()));
    EXPECT_TRUE(timers.HasTask(target.Callback()));
    // The remaining delay tells the two equal callbacks apart: 3 s left means the 1 s task, added
    // first, was removed.
    EXPECT_FLOAT_EQ(timers.GetTimeTask(target.Callback())->timeDelay(), 3.0f);
    EXPECT_EQ(timers.TaskCount(), 1u);
}

TEST_F(TimerManagerTest, RemoveTaskReportsWhenNothingMatches) {
    Target target;
    EXPECT_FALSE(timers.RemoveTask(target.Callback()));  // empty list
    timers.AddTask(1.0f, false, target.Callback());
    EXPECT_FALSE(timers.RemoveTask(TimeTaskDelegate()));  // null callback
    EXPECT_FALSE(timers.RemoveTask(TimeTaskDelegate::Bind(&target, &Target::on_other)));
    EXPECT_FALSE(timers.HasTask(TimeTaskDelegate()));
    EXPECT_EQ(timers.GetTimeTask(TimeTaskDelegate()), nullptr);
    EXPECT_EQ(timers.TaskCount(), 1u);
}

TEST_F(TimerManagerTest, AddTaskIgnoresNullAndTheSameTaskObjectTwice) {
    Target target;
    auto task = std::make_shared<TimeTask>(0.5f, false, target.Callback());
    timers.AddTask(nullptr);
    timers.AddTask(task);
    // Duplicates are judged by the task object, not by its callback, so this second add changes
    // nothing.
    timers.AddTask(task);
    EXPECT_EQ(timers.TaskCount(), 1u);
    // Another task with the same callback is a separate task.
    timers.AddTask(std::make_shared<TimeTask>(0.5f, false, target.Callback()));
    EXPECT_EQ(timers.TaskCount(), 2u);
}

TEST_F(TimerManagerTest, CallbackRemovingTheNextTaskStopsItFiringThisFrame) {
    Target first;
    Target second;
    // Both tasks are due in the same tick, and the first removes the second before its turn comes.
    first.hook = [&] { timers.RemoveTask(second.Callback()); };
    timers.AddTask(0.0f, false, first.Callback());
    timers.AddTask(0.0f, false, second.Callback());
    Frame(0.125f);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(timers.TaskCount(), 0u);
}

TEST_F(TimerManagerTest, TaskAddedByACallbackIsTickedInTheSamePass) {
    Target first;
    Target added;
    // The new task joins the list while the pass is running and is reached before the pass ends:
    // 0.125 minus this frame's 0.125 leaves 0.
    first.hook = [&] { timers.AddTask(0.125f, false, added.Callback()); };
    timers.AddTask(0.0f, false, first.Callback());
    Frame(0.125f);
    // This frame's delta was already taken off the new task, so it fired at once.
    EXPECT_EQ(added.calls, 1);
    EXPECT_EQ(timers.TaskCount(), 0u);
}

TEST_F(TimerManagerTest, CallbackDecidesRepeatAfterItRuns) {
    Target stopping;
    Target continuing;
    // The repeat flag is read after the callback returns, so a callback can end its own repetition
    // or, as in the next hook, turn a one-shot into a repeating task.
    stopping.hook = [&] { timers.GetTimeTask(stopping.Callback())->repeat(false); };
    continuing.hook = [&] { timers.GetTimeTask(continuing.Callback())->repeat(true); };
    timers.AddTask(0.125f, true, stopping.Callback());
    timers.AddTask(0.125f, false, continuing.Callback());
    Frame(0.125f);
    Frame(0.125f);
    EXPECT_EQ(stopping.calls, 1);
    EXPECT_EQ(continuing.calls, 2);
    EXPECT_FALSE(timers.HasTask(stopping.Callback()));
    EXPECT_TRUE(timers.HasTask(continuing.Callback()));
}

TEST_F(TimerManagerTest, ChangedDelayTakesEffect) {
    Target target;
    timers.AddTask(10.0f, false, target.Callback());
    // Sets the time still left, so the task falls due after 0.125 s instead of 10 s.
    timers.GetTimeTask(target.Callback())->timeDelay(0.125f);
    Frame(0.125f);
    EXPECT_EQ(target.calls, 1);
}

TEST_F(TimerManagerTest, CallbackMayClearOrRemoveItselfSafely) {
    Target clearing;
    Target later;
    Target selfRemoving;
    // Empties the list in the middle of the pass; the later task is due as well but must not be
    // called any more.
    clearing.hook = [&] { timers.OnRelease(); };
    timers.AddTask(0.0f, true, clearing.Callback());
    timers.AddTask(0.0f, true, later.Callback());
    Frame(0.125f);
    EXPECT_EQ(clearing.calls, 1);
    EXPECT_EQ(later.calls, 0);
    EXPECT_EQ(timers.TaskCount(), 0u);

    // The task is already out of the list when its callback returns, and the pass must neither
    // remove another one in its place nor skip the task after it.
    selfRemoving.hook = [&] { timers.RemoveTask(selfRemoving.Callback()); };
    timers.AddTask(0.0f, false, selfRemoving.Callback());
    timers.AddTask(0.0f, false, later.Callback());
    Frame(0.125f);
    EXPECT_EQ(selfRemoving.calls, 1);
    EXPECT_EQ(later.calls, 1);
    EXPECT_EQ(timers.TaskCount(), 0u);
}

TEST_F(TimerManagerTest, TaskWithoutCallbackStillCountsDown) {
    timers.AddTask(0.125f, false, TimeTaskDelegate());
    timers.AddTask(0.125f, true, TimeTaskDelegate());
    Frame(0.125f);
    // The one-shot has expired without anything to call, while the repeating task has started
    // over.
    ASSERT_EQ(timers.TaskCount(), 1u);
    Frame(0.0625f);
    EXPECT_EQ(timers.TaskCount(), 1u);
}

TEST_F(TimerManagerTest, OnReleaseDropsEverythingUncalled) {
    Target target;
    timers.AddTask(0.0f, false, target.Callback());
    timers.AddTask(0.0f, true, target.Callback());
    timers.OnRelease();
    Frame(0.125f);
    EXPECT_EQ(target.calls, 0);
    EXPECT_EQ(timers.TaskCount(), 0u);
}

TEST_F(TimerManagerTest, OnUpdateTicks) {
    Target target;
    timers.AddTask(0.0f, false, target.Callback());
    // Goes round the fixture's Frame, which calls Tick directly, to show that OnUpdate does the
    // same work.
    engine::Time::Advance(0.0625f, 0.0625);
    timers.OnUpdate();
    EXPECT_EQ(target.calls, 1);
}

TEST_F(TimerManagerTest, DestroyedTargetIsDroppedNeverCalled) {
    Target gone;
    Target kept;
    Target owner;
    int closureCalls = 0;
    timers.AddTask(0.125f, true, gone.Callback());
    timers.AddTask(0.125f, false, TimeTaskDelegate(owner, [&closureCalls] { ++closureCalls; }));
    timers.AddTask(0.125f, true, kept.Callback());
    // Both lifetimes end before the tick. The first task is a repeating one, so the final count of
    // 1 shows that a dead target removes it for good.
    gone.Destroy();
    owner.Destroy();
    Frame(0.125f);
    EXPECT_EQ(gone.calls, 0);
    EXPECT_EQ(closureCalls, 0);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_EQ(timers.TaskCount(), 1u);
}

TEST_F(TimerManagerTest, TargetDestroyedByAnEarlierCallbackIsNotCalled) {
    Target first;
    Target second;
    // The target dies during the pass, so expiry has to be checked just before each call and not
    // once at the start of the tick.
    first.hook = [&] { second.Destroy(); };
    timers.AddTask(0.0f, false, first.Callback());
    timers.AddTask(0.0f, false, second.Callback());
    Frame(0.125f);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(timers.TaskCount(), 0u);
}

TEST_F(TimerManagerTest, ThrowingCallbackIsLoggedAndTheTickGoesOn) {
    engine::LogCapture capture;
    Target after;
    timers.AddTask(0.0f, false, TimeTaskDelegate([] { throw std::runtime_error("boom"); }));
    timers.AddTask(0.0f, false, after.Callback());
    // The exception stays inside the tick: the task that threw is removed, the next one still
    // runs, and the message text goes to the error log.
    EXPECT_NO_THROW(Frame(0.125f));
    EXPECT_EQ(after.calls, 1);
    EXPECT_EQ(timers.TaskCount(), 0u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
}

TEST(TimerTask, ConstructorsSetBothDelays) {
    const TimeTask oneShot(1.5f, false, TimeTaskDelegate());
    EXPECT_FLOAT_EQ(oneShot.timeDelay(), 1.5f);
    EXPECT_FLOAT_EQ(oneShot.timeDelayOnly(), 1.5f);
    EXPECT_FALSE(oneShot.repeat());

    const TimeTaskDelegate callback([] {});
    // The constructor without a repeat argument makes a repeating task.
    const TimeTask repeating(0.5f, callback);
    EXPECT_FLOAT_EQ(repeating.timeDelay(), 0.5f);
    EXPECT_FLOAT_EQ(repeating.timeDelayOnly(), 0.5f);
    EXPECT_TRUE(repeating.repeat());
    // Holds because the task's callback is a copy of this closure; a second empty lambda would not
    // compare equal.
    EXPECT_TRUE(repeating.timeTaskCallBack() == callback);
}

}  // namespace
}  // namespace Tezmo

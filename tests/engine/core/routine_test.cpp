/*
 * Drives coroutines through the fixture's frames and checks, from what they record, when they
 * start, resume and end. A test starts routines on a host component, steps time with Frame or
 * Frames, then compares the shared journal with the order it expects. StartRoutine already runs a
 * routine up to its first wait, so tests about resuming clear the journal after starting. Routines
 * made from lambdas write to locals of the test through references.
 */
#include <gtest/gtest.h>
#include <memory>

#include "EngineFixture.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineRunner.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;

struct Host : engine::Component {};

class RoutineTest : public EngineTest {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> journal;

    // The tag is taken by value because the coroutine keeps its own copy across waits, while the
    // caller's string is gone after the call. Steps("a", 2) writes a0, a1 and a-end with a wait
    // after each of the first two; with 0 steps it writes only the end mark and never waits.
    Routine Steps(std::string tag, int steps) {
        for (int i = 0; i < steps; ++i) {
            journal.push_back(tag + std::to_string(i));
            co_await NextFrame();
        }
        journal.push_back(tag + "-end");
    }
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndAFrameWaitResumesNextFrame) {
    const uint64_t frame = Time::frameCount();
    host->StartRoutine(Steps("a", 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"a0"}));
    EXPECT_EQ(Time::frameCount(), frame);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a0", "a1"}));
    Frame();
    EXPECT_EQ(journal.back(), "a-end");
}

TEST_F(RoutineTest, DueRoutinesResumeInStartOrderAcrossOwners) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(Steps("x", 1));
    host->StartRoutine(Steps("y", 1));
    other->StartRoutine(Steps("z", 1));
    // Drops x0, y0 and z0, which were written inside the three StartRoutine calls.
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"x-end", "y-end", "z-end"}));
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtScaleZeroWhileFrameAndConditionWaitsGoOn) {
    bool seconds = false, realSeconds = false, frame = false, condition = false;
    bool flag = false;
    // The lambda needs a name: its coroutine reaches the captures through the lambda object, so a
    // temporary would be gone by the first resume.
    auto waitSeconds = [&]() -> Routine {
        co_await engine::WaitForSeconds{0.5f};
        seconds = true;
    };
    auto waitReal = [&]() -> Routine {
        co_await engine::WaitForSecondsRealtime{0.5f};
        realSeconds = true;
    };
    auto waitFrame = [&]() -> Routine {
        co_await NextFrame();
        frame = true;
    };
    auto waitCondition = [&]() -> Routine {
        co_await engine::WaitUntil{[&] { return flag; }};
        condition = true;
    };
    // Set before the starts, so no game time passes for the 0.5 s wait until the scale is
    // restored.
    Time::SetTimeScale(0.0f);
    host->StartRoutine(waitSeconds());
    host->StartRoutine(waitReal());
    host->StartRoutine(waitFrame());
    host->StartRoutine(waitCondition());
    flag = true;
    Frames(60);
    EXPECT_FALSE(seconds);
    EXPECT_TRUE(realSeconds);
    EXPECT_TRUE(frame);
    EXPECT_TRUE(condition);
    Time::SetTimeScale(1.0f);
    // The frames at scale zero added nothing, so these 31 must cover the whole 0.5 s, which takes
    // a step of at least about 0.0162 s.
    Frames(31);
    EXPECT_TRUE(seconds);
}

TEST_F(RoutineTest, AConditionGivesBackWhatItCapturedOnceTheRoutineEnds) {
    // A condition that owns something (here a shared count) must release it exactly once.
    auto token = std::make_shared<bool>(false);
    auto waitOwned = [&token]() -> Routine {
        std::shared_ptr<bool> owned = token;
        // The condition holds its own copy of the pointer beside the local one, so the count stays
        // above 1 while the routine waits.
        engine::WaitUntil set([owned] { return *owned; });
        co_await set;
        co_await engine::NextFrame();
    };
    host->StartRoutine(waitOwned());
    Frames(2);
    EXPECT_GT(token.use_count(), 1);
    *token = true;
    // Leaves time for the condition to be seen as true, for the extra frame wait and for the end,
    // where the routine's locals are destroyed.
    Frames(3);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, AParentResumesRightAfterItsChildEnds) {
    auto parent = [&]() -> Routine {
        journal.push_back("p-before");
        // The child's first step runs within the parent's, so c0 is there before any frame. Its
        // end and the parent's next line then share one frame.
        co_await Steps("c", 1);
        journal.push_back("p-after");
    };
    host->StartRoutine(parent());
    EXPECT_EQ(journal, (std::vector<std::string>{"p-before", "c0"}));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"p-before", "c0", "c-end", "p-after"}));
}

TEST_F(RoutineTest, AWaitOnAFinishedHandleGoesOnAtOnce) {
    // Steps with 0 never waits, so the routine is over before StartRoutine returns.
    auto handle = host->StartRoutine(Steps("s", 0));
    EXPECT_FALSE(handle.IsRunning());
    auto waiter = [&]() -> Routine {
        co_await handle;
        journal.push_back("w");
    };
    host->StartRoutine(waiter());
    EXPECT_EQ(journal.back(), "w");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesTheStepAndNeverResumes) {
    auto selfStopper = [&]() -> Routine {
        co_await NextFrame();
        auto& runner = engine::RoutineRunner::Instance();
        // The routine finds itself through CurrentId. Stop does not cut the running step short:
        // the next line still writes, and only the following wait is never left.
        runner.Stop(engine::RoutineHandle(runner.CurrentId()));
        journal.push_back("after-stop");
        co_await NextFrame();
        journal.push_back("never");
    };
    auto handle = host->StartRoutine(selfStopper());
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"after-stop"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheOwnerAndNoOther) {
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    host->StartRoutine(Steps("a", 3));
    other->StartRoutine(Steps("b", 3));
    host->StopAllRoutines();
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"b1"}));
    auto stale = host->StartRoutine(Steps("c", 0));
    host->StopRoutine(stale);  // a finished handle is harmless
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwner) {
    host->StartRoutine(Steps("a", 5));
    GameObject::Destroy(&host->gameObject());
    Frame();  // destruction waits for the end of this frame, after the routine's step
    EXPECT_EQ(journal.back(), "a1");
    journal.clear();
    Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine::RoutineRunner::Instance().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    auto thrower = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine boom");
    };
    engine::LogCapture log;
    host->StartRoutine(thrower());
    // Started after the thrower, so it resumes later in the same frame; reaching its end shows
    // that the exception did not break the pass.
    host->StartRoutine(Steps("ok", 2));
    Frames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine boom"));
    EXPECT_EQ(journal.back(), "ok-end");
}

}  // namespace
}  // namespace enginetest

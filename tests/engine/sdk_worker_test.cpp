/*
 * Posts small tasks to a sim Worker from the test thread and checks the order, the thread and the
 * fate of each. WaitIdle is the meeting point: it returns true once queued and delayed tasks have
 * run, and after that the test reads what they wrote. Failing, dropped and late-posted tasks are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/platform/Log.h"
#include "sdk/sim/Worker.h"
#include "sdk_recorder.h"

using namespace std::chrono_literals;
using sdk::sim::Worker;

TEST(SdkWorker, RunsTasksInDueOrderThenPostingOrder) {
    // The recorder is declared before the worker, so it is destroyed after it and outlives the
    // tasks that refer to it.
    sdk_test::Recorder recorder;
    Worker worker("test");
    worker.Post([&] { recorder.Add("late"); }, 20ms);
    worker.Post([&] { recorder.Add("a"); });
    worker.Post([&] { recorder.Add("b"); });
    worker.Post([&] { recorder.Add("c"); });
    ASSERT_TRUE(worker.WaitIdle(sdk_test::kWait));
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"a", "b", "c", "late"}));
}

TEST(SdkWorker, RunsTasksOnItsOwnThread) {
    Worker worker("test");
    // A plain variable is enough because it is read after WaitIdle has returned.
    std::thread::id ranOn;
    worker.Post([&] { ranOn = std::this_thread::get_id(); });
    ASSERT_TRUE(worker.WaitIdle(sdk_test::kWait));
    EXPECT_EQ(ranOn, worker.ThreadId());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(worker.IsWorkerThread());
}

TEST(SdkWorker, TaskPostedByATaskRunsBeforeIdle) {
    sdk_test::Recorder recorder;
    Worker worker("test");
    worker.Post([&] {
        recorder.Add("first");
        // Posted from the worker's own thread with a delay, so WaitIdle must also count work that
        // is queued but not yet due.
        worker.Post([&] { recorder.Add("second"); }, 5ms);
    });
    ASSERT_TRUE(worker.WaitIdle(sdk_test::kWait));
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"first", "second"}));
}

TEST(SdkWorker, ThrowingTaskIsLoggedAndTheWorkerGoesOn) {
    engine::LogCapture log;
    sdk_test::Recorder recorder;
    Worker worker("test");
    worker.Post([] { throw std::runtime_error("boom"); });
    worker.Post([&] { recorder.Add("after"); });
    ASSERT_TRUE(worker.WaitIdle(sdk_test::kWait));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"after"}));
}

TEST(SdkWorker, DestructionDropsPendingTasksAndJoins) {
    auto ran = std::make_shared<std::atomic<bool>>(false);
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    {
        Worker worker("test");
        worker.Post([ran, captured] { *ran = true; }, std::chrono::hours(1));
        // From here the queued task holds the sole owning pointer, so watch expires when the
        // worker lets go of the task.
        captured.reset();
    }
    EXPECT_FALSE(*ran);
    EXPECT_TRUE(watch.expired());  // the dropped task's captures are released
}

TEST(SdkWorker, PostAfterStopIsIgnored) {
    std::atomic<bool> ran{false};
    Worker worker("test");
    worker.Stop();
    worker.Post([&] { ran = true; });
    EXPECT_TRUE(worker.WaitIdle(10ms));
    EXPECT_FALSE(ran);
    worker.Stop();  // twice is harmless
}

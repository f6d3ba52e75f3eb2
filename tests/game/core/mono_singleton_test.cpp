/*
 * Exercises the singleton behind CoroutineRunner: creation on first access, rejection of a second
 * instance, adoption of one placed by hand, and cancelling of its routines. The instance pointer
 * outlives a single test, so the fixture empties the world before each case and gives it a new
 * engine. Log captures show whether an access created something or stayed silent.
 */
#include <gtest/gtest.h>

#include "common/CoroutineRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Tezmo::CoroutineRunner;

// The singleton's static state lives for the process; every case here runs in one
// fresh engine, and the cases are written so that their order does not matter.
class MonoSingletonTest : public ::testing::Test {
protected:
    // Whatever an earlier test in this process left in the world goes first, the runner too.
    void SetUp() override { engine::World::Instance().DestroyAll(); }

    // As a member it is constructed before SetUp runs, so the world is cleared with this engine
    // already in place.
    engine::Engine engine;
};

TEST_F(MonoSingletonTest, TheFirstTouchMakesOnePersistentNamedInstanceAndLaterTouchesAreSilent) {
    LogCapture log;
    CoroutineRunner* runner = CoroutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    // The trailing space is part of the name, and the log text below has the matching space before
    // its closing quote.
    EXPECT_EQ(runner->gameObject().name(), "Tezmo.CoroutineRunner(Singleton) ");
    EXPECT_TRUE(runner->gameObject().IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[Singleton] An instance of Tezmo.CoroutineRunner is needed in the "
                             "scene, so 'Tezmo.CoroutineRunner(Singleton) 'was created with "
                             "DontDestroyOnLoad."));
    // Drops the creation message so that the emptiness check covers the second access alone.
    log.Clear();
    EXPECT_EQ(CoroutineRunner::Instance(), runner);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(engine::World::Instance().FindObjectsOfType<CoroutineRunner>(true).size(), 1u);
}

TEST_F(MonoSingletonTest, ASecondInstanceDestroysItselfAndDoesNotOrphanTheFirst) {
    CoroutineRunner* first = CoroutineRunner::Instance();
    LogCapture log;
    GameObject* other = GameObject::Create("other");
    other->AddComponent<CoroutineRunner>();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Another instance of CoroutineRunner is already exist! Destroying self..."));
    // The duplicate is gone as soon as AddComponent returns, with no frame in between; its host
    // object stays and can still be queried.
    EXPECT_EQ(other->GetComponent<CoroutineRunner>(), nullptr);
    EXPECT_EQ(CoroutineRunner::Instance(), first) << "the duplicate's destruction kept the first";
}

TEST_F(MonoSingletonTest, AnInstanceAlreadyInTheSceneIsTaken) {
    // Destroy whatever an earlier case made, then place one by hand.
    if (auto* old = engine::World::Instance().FindObjectOfType<CoroutineRunner>(true)) {
        GameObject::DestroyImmediate(&old->gameObject());
    }
    GameObject* placed = GameObject::Create("placed");
    auto* mine = placed->AddComponent<CoroutineRunner>();
    // Capturing starts after the component was added, so the record list shows what the lookup
    // alone writes.
    LogCapture log;
    EXPECT_EQ(CoroutineRunner::Instance(), mine);
    EXPECT_TRUE(log.Records().empty()) << "the component registered itself when it was made";
}

TEST_F(MonoSingletonTest, StoppingAllRoutinesOnTheRunnerCancelsEveryRoutineStartedThroughIt) {
    CoroutineRunner* runner = CoroutineRunner::Instance();
    int steps = 0;
    // The coroutines reach steps through the lambda object, so loop must stay alive for as long as
    // they can be resumed.
    auto loop = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame();
        }
    };
    runner->StartRoutine(loop());
    runner->StartRoutine(loop());
    engine.Frame(1.0f / 60.0f);
    // Two routines with two steps each after a single frame: this fits one step at StartRoutine
    // and one more in the frame.
    EXPECT_EQ(steps, 4);
    runner->StopAllRoutines();
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(steps, 4);
}

}  // namespace

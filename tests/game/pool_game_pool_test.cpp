#include <gtest/gtest.h>

#include <memory>

#include "common/CoroutineRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "manager/GameFacade.h"
#include "third/AutoRecover.h"
#include "third/GamePool.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"

namespace Tezmo {
namespace {

using kit::kDelta;
constexpr const char* kItem = "test/pool_item";

// Ticks the facade's timer tasks once a frame, as the game loop does.
class TimerTicker : public engine::Component {
protected:
    void Update() override { GameFacade::Instance().TimeManager().Tick(); }
};

// The number of frames after which a timer of `seconds` fires, counted the way timers count.
int FramesUntil(float seconds) {
    // Subtracts step by step instead of dividing, so that rounding falls as it does in the timers.
    // For 0.5 s the exact answer is 30, but a tiny positive remainder can call for one more frame.
    // Zero or negative seconds give 0.
    int frames = 0;
    for (float left = seconds; left > 0.0f; left -= kDelta)
        ++frames;
    return frames;
}

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterResourceComponents();
        // The tests compare TaskCount with exact numbers, so tasks from earlier use of the manager
        // must be gone first.
        Timers().OnRelease();
        // The game loop is not running here; this object's Update is what makes lifetimes count
        // down.
        engine::GameObject::Create("timers")->AddComponent<TimerTicker>();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        Timers().OnRelease();
        _engine.reset();
        ResourcesManager::Instance().OnRelease();
        // Comes last because Timers() and TimerTicker reach their TimeManager through this
        // instance.
        GameFacade::DestroyInstance();
    }

    static TimeManager& Timers() { return GameFacade::Instance().TimeManager(); }
    void Frame() { _engine->Frame(kDelta); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Idle means inactive, back under the container and at the local origin. Tests move the
    // instance first, so a return that merely hid it would fail.
    static bool IsIdleUnder(const GamePool& pool, engine::GameObject* obj) {
        return !obj->activeSelf() && obj->parent() == pool.Container() &&
               obj->transform().localPosition() == engine::Vector3::zero();
    }

    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(PoolTest, PreFillMakesOneInstanceAtOnceThenOnePerFrame) {
    GamePool pool(kItem, 3);
    EXPECT_EQ(pool.IdleCount(), 1u);
    Frame();
    EXPECT_EQ(pool.IdleCount(), 2u);
    Frame();
    EXPECT_EQ(pool.IdleCount(), 3u);
    // Frames beyond the needed two show that the pre-fill stops at 3.
    Frames(3);
    EXPECT_EQ(pool.IdleCount(), 3u);

    engine::GameObject* container = pool.Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "pool_item");
    EXPECT_EQ(container->parent(), nullptr);
    ASSERT_EQ(container->childCount(), 3u);
    for (size_t i = 0; i < container->childCount(); ++i) {
        EXPECT_FALSE(container->child(i)->activeSelf());
    }
}

TEST_F(PoolTest, TakingDuringThePreFillStillFillsTheFullCount) {
    GamePool pool(kItem, 3);
    engine::GameObject* taken = pool.GetObject();
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->activeSelf());
    EXPECT_EQ(pool.IdleCount(), 0u);

    // Taking the first instance does not shorten the pre-fill: the two still owed are added,
    // giving 2 idle plus 1 taken, 3 children. The spare frames show that the taken one is not
    // replaced.
    Frames(4);
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_EQ(pool.Container()->childCount(), 3u);
}

TEST_F(PoolTest, AnEmptyPoolMakesANewActiveInstanceUnderItsContainer) {
    GamePool pool(kItem, 0);
    EXPECT_EQ(pool.IdleCount(), 0u);
    engine::GameObject* first = pool.GetObject();
    engine::GameObject* second = pool.GetObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), pool.Container());
}

TEST_F(PoolTest, ReturningKeepsOneIdleEntryAndTheLastReturnedComesFirst) {
    GamePool pool(kItem, 0);
    engine::GameObject* a = pool.GetObject();
    engine::GameObject* b = pool.GetObject();
    engine::GameObject* elsewhere = engine::GameObject::Create("elsewhere");
    // Moves the instance away as a user of the pool might, so the return has something to undo.
    b->SetParent(elsewhere);
    b->transform().SetLocalPosition({3, 4, 5});

    pool.ReturnObject(a);
    pool.ReturnObject(b);
    // The repeated return must not add a second entry, or two later callers would be given the
    // same instance.
    pool.ReturnObject(b);
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_TRUE(IsIdleUnder(pool, b));

    // Last in, first out: b was returned after a, so it leaves first.
    EXPECT_EQ(pool.GetObject(), b);
    EXPECT_EQ(pool.GetObject(), a);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(PoolTest, TimedReturnHappensInTheFrameTheTimeHasPassed) {
    GamePool pool(kItem, 1);
    engine::GameObject* obj = pool.GetObject(0.5f);
    ASSERT_NE(obj, nullptr);
    obj->SetParent(engine::GameObject::Create("board"));
    obj->transform().SetLocalPosition({1, 2, 3});

    const int due = FramesUntil(0.5f);
    // Stops one frame short of the deadline, so that the next single frame has to be the one that
    // returns it.
    Frames(due - 1);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(pool.IdleCount(), 0u);
    Frame();
    EXPECT_TRUE(IsIdleUnder(pool, obj));
    EXPECT_EQ(pool.IdleCount(), 1u);
    // Ties the frame count to the engine's clock: the return must not come before 0.5 s of game
    // time, apart from rounding.
    EXPECT_GE(engine::Time::time(), 0.5 - 1e-6);
}

TEST_F(PoolTest, TimedReturnWaitsWhileGameTimeIsStopped) {
    GamePool pool(kItem, 0);
    engine::GameObject* obj = pool.GetObject(0.1f);
    engine::Time::SetTimeScale(0.0f);
    // Three times the lifetime in frames, none of which may count. Afterwards the full 0.1 s is
    // still needed.
    Frames(FramesUntil(0.1f) * 3);
    EXPECT_TRUE(obj->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    Frames(FramesUntil(0.1f));
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(PoolTest, TwoTakingsLeaveTwoTimersAndTheFirstReturnsTheInstance) {
    GamePool pool(kItem, 0);
    engine::GameObject* obj = pool.GetObject(1.0f);
    const int early = FramesUntil(0.2f);
    Frames(early);
    // A return by hand leaves the first timer running. Taking the same instance again adds a
    // second, hence two tasks for one object.
    pool.ReturnObject(obj);
    ASSERT_EQ(pool.GetObject(1.0f), obj);
    EXPECT_EQ(Timers().TaskCount(), 2u);

    // The first timer has 1.0 s minus the frames already counted left.
    float left = 1.0f;
    for (int i = 0; i < early; ++i)
        left -= kDelta;
    // The subtraction above repeats the timer's own steps so the rounding agrees. About 0.2 s is
    // used up, leaving about 0.8 s, so the first timer ends the second taking before its own 1.0 s
    // is over.
    const int firstDue = FramesUntil(left);
    Frames(firstDue - 1);
    EXPECT_TRUE(obj->activeSelf());
    Frame();
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(Timers().TaskCount(), 1u);
}

TEST_F(PoolTest, ReleaseDestroysOnlyIdleInstancesAndCancelsTheirTimers) {
    GamePool pool(kItem, 0);
    // `idle` is taken twice with a lifetime, then handed back: two pending timers.
    engine::GameObject* idle = pool.GetObject(1.0f);
    pool.ReturnObject(idle);
    ASSERT_EQ(pool.GetObject(1.0f), idle);
    engine::GameObject* out = pool.GetObject(1.0f);
    pool.ReturnObject(idle);
    ASSERT_EQ(Timers().TaskCount(), 3u);
    // The references can be tested after the objects may have been destroyed, which a raw pointer
    // does not allow.
    engine::Ref<engine::GameObject> idleRef(idle);
    engine::Ref<engine::GameObject> outRef(out);

    pool.Release();
    EXPECT_EQ(pool.IdleCount(), 0u);
    // Of three tasks, the two of the idle instance are gone; the one for the instance still in use
    // stays.
    EXPECT_EQ(Timers().TaskCount(), 1u);
    Frame();
    EXPECT_FALSE(idleRef);
    ASSERT_TRUE(outRef);
    EXPECT_TRUE(out->activeSelf());

    // The pool still works after Release: the remaining timer brings its instance back as the
    // single idle entry.
    Frames(FramesUntil(1.0f));
    EXPECT_FALSE(out->activeSelf());
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(Timers().TaskCount(), 0u);
}

TEST_F(PoolTest, AutoRecoverReleaseCancelsEveryPendingReturn) {
    GamePool pool(kItem, 0);
    engine::GameObject* obj = pool.GetObject(1.0f);
    pool.ReturnObject(obj);
    // The only idle instance comes out again, so the 1 s and the 2 s timer both belong to obj.
    pool.GetObject(2.0f);
    ASSERT_EQ(Timers().TaskCount(), 2u);

    auto* recover = obj->GetComponent<AutoRecover>();
    ASSERT_NE(recover, nullptr);
    recover->Release();
    EXPECT_EQ(Timers().TaskCount(), 0u);
    // Runs past the longer lifetime, so either timer, had it survived, would have hidden the
    // object.
    Frames(FramesUntil(2.0f) + 1);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(PoolTest, DestroyingAnInstanceCancelsItsPendingReturns) {
    GamePool pool(kItem, 0);
    engine::GameObject* obj = pool.GetObject(1.0f);
    pool.ReturnObject(obj);
    pool.GetObject(1.0f);
    engine::GameObject::Destroy(obj);
    // The count is read one frame later, once the destruction has taken effect.
    Frame();
    EXPECT_EQ(Timers().TaskCount(), 0u);
}

TEST_F(PoolTest, AMissingTemplateCreatesNothing) {
    engine::LogCapture log;
    GamePool pool("test/no_such_item", 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ">>>>> prefab is null, please check object"));

    Frames(4);
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.GetObject(0.5f), nullptr);
    EXPECT_EQ(pool.CreateInstance(), nullptr);
    // A timed taking that yields no object must not leave a timer behind.
    EXPECT_EQ(Timers().TaskCount(), 0u);
    // The container exists even without a template; it just stays empty.
    ASSERT_NE(pool.Container(), nullptr);
    EXPECT_EQ(pool.Container()->childCount(), 0u);
}

TEST_F(PoolTest, StoppingTheSharedRunnerEndsThePreFill) {
    GamePool pool(kItem, 3);
    // The pre-fill runs on the shared runner, so stopping its routines leaves just the instance
    // made by the constructor. The pool stays usable: the first taking uses that one, the second
    // makes another.
    CoroutineRunner::Instance()->StopAllRoutines();
    Frames(3);
    EXPECT_EQ(pool.IdleCount(), 1u);
    ASSERT_NE(pool.GetObject(), nullptr);
    ASSERT_NE(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.Container()->childCount(), 2u);
}

TEST_F(PoolTest, AnInstanceOutlivingItsPoolDoesNotCallBack) {
    engine::GameObject* obj = nullptr;
    {
        GamePool pool(kItem, 0);
        obj = pool.GetObject(0.1f);
        // Detached from the container so that the object does not depend on what becomes of the
        // container once the pool is gone.
        obj->SetParent(nullptr);
    }
    Frames(FramesUntil(0.1f) + 1);
    // Still active after its lifetime has passed: with no pool left, the timer has nothing to
    // return it to.
    EXPECT_TRUE(obj->activeSelf());
}

}  // namespace
}  // namespace Tezmo

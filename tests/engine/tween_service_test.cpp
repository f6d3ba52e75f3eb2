/*
 * Exercises the tween service one frame at a time: a test creates tweens, advances the clock with
 * Step or Steps, then compares values and callback counts. Probe supplies the animated float and
 * its counters, and the fixture's host object is the usual target. The tests cover timing,
 * killing, destroyed targets, callback order, errors thrown by callbacks, and changes made to the
 * service while it is stepping. A default frame lasts 0.0625 s, so 0.25 s is four frames, and the
 * expected numbers depend on that.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "tween_fixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Time;
using engine::Tween;
using engine::TweenHandle;
using engine::TweenService;

// A float property with a record of what the tween did to it.
struct Probe {
    float value = 0.0f;
    int updates = 0;
    int completions = 0;

    // Starts a linear tween from the current value and counts its callbacks. The lambdas hold
    // this, so the probe must stay in place while the tween can still step. A later OnUpdate or
    // OnComplete on the returned handle replaces the counter set here, so tests that override one
    // and still want the count increment it themselves.
    TweenHandle To(const engine::Object& target, float to, float duration) {
        return Tween::Float(
                   target, [this] { return value; }, [this](float v) { value = v; }, to, duration)
            .Ease(Ease::Linear)
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { ++completions; });
    }
};

class TweenServiceTest : public TweenTest {
protected:
    // Created before SetUp runs. SetUp clears tweens but leaves objects alone, so the host is
    // still there when the test body starts.
    GameObject* host = Make("host");
};

TEST_F(TweenServiceTest, RunsForItsDurationAndCompletesOnce) {
    Probe probe;
    const TweenHandle handle = probe.To(*host, 4.0f, 0.5f);
    // Four of eight frames, so a linear run from 0 to 4 stands at 2.
    Steps(4);
    EXPECT_FLOAT_EQ(probe.value, 2.0f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(probe.completions, 0);
    Steps(4);
    EXPECT_EQ(probe.value, 4.0f);
    EXPECT_EQ(probe.completions, 1);
    // One update per frame, and the completing frame counts as one of them.
    EXPECT_EQ(probe.updates, 8);
    EXPECT_FALSE(handle.IsActive());
    Steps(3);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_EQ(probe.updates, 8);
}

TEST_F(TweenServiceTest, ADelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
    Probe probe;
    probe.To(*host, 10.0f, 0.25f).Delay(0.25f);
    Steps(3);
    EXPECT_EQ(probe.updates, 0);
    probe.value = 6.0f;  // moved by someone else while the tween waits
    Step();              // the delay ends exactly here: nothing moves yet
    EXPECT_EQ(probe.updates, 0);
    Step();
    // The first moving frame covers a quarter of the way from 6 to 10, which is 7. A start read at
    // creation would have been 0 and given 2.5.
    EXPECT_FLOAT_EQ(probe.value, 7.0f);
    Steps(3);
    EXPECT_EQ(probe.value, 10.0f);
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenServiceTest, AZeroDurationTweenEndsOnItsFirstStep) {
    Probe probe;
    probe.To(*host, 3.0f, 0.0f);
    // Creating the tween writes nothing, even with no duration; the work waits for the next step.
    EXPECT_EQ(probe.updates, 0);
    Step();
    EXPECT_EQ(probe.value, 3.0f);
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenServiceTest, TimeScaleZeroFreezesGameTweensButNotUnscaledOnes) {
    Probe game, unscaled;
    game.To(*host, 1.0f, 0.25f);
    unscaled.To(*host, 1.0f, 0.25f).Unscaled();
    Time::SetTimeScale(0.0f);
    Steps(6);
    EXPECT_EQ(game.value, 0.0f);
    // A frame with no game time does not even report an update.
    EXPECT_EQ(game.updates, 0);
    EXPECT_EQ(unscaled.value, 1.0f);
    EXPECT_EQ(unscaled.completions, 1);
    Time::SetTimeScale(1.0f);
    // The frozen frames used up none of the duration, so the game tween still needs its full four
    // frames.
    Steps(4);
    EXPECT_EQ(game.value, 1.0f);
    EXPECT_EQ(game.completions, 1);
}

TEST_F(TweenServiceTest, TimeScaleStretchesGameTweens) {
    Probe probe;
    probe.To(*host, 1.0f, 0.5f);
    Time::SetTimeScale(0.5f);
    // Eight frames are 0.5 s of real time but 0.25 s of game time, half of the duration.
    Steps(8);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST_F(TweenServiceTest, UnscaledDelaysCountRealTime) {
    Probe probe;
    probe.To(*host, 1.0f, 0.125f).Delay(0.125f).Unscaled();
    Time::SetTimeScale(0.0f);
    // Two frames of delay and two of movement, all on the real clock while game time stands still.
    Steps(4);
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenServiceTest, KillTweensOfStopsOnlyThatTargetsTweensWithoutCallbacks) {
    GameObject* other = Make("other");
    Probe a1, a2, b;
    a1.To(*host, 1.0f, 0.5f);
    // Still in its delay when the kill comes. It counts towards the two that are killed and never
    // reports an update.
    a2.To(*host, 1.0f, 0.5f).Delay(0.25f);
    b.To(*other, 1.0f, 0.5f);
    Step();
    EXPECT_TRUE(Tween::IsTweening(*host));
    EXPECT_EQ(Tween::KillTweensOf(*host), 2u);
    EXPECT_FALSE(Tween::IsTweening(*host));
    EXPECT_TRUE(Tween::IsTweening(*other));
    const float frozen = a1.value;
    Steps(8);
    EXPECT_EQ(a1.value, frozen);
    EXPECT_EQ(a1.completions + a2.completions + a2.updates, 0);
    EXPECT_EQ(b.completions, 1);
    EXPECT_FALSE(Tween::IsTweening(*other));
}

TEST_F(TweenServiceTest, KillingWithCompleteJumpsToTheEndAndCompletes) {
    Probe running, waiting;
    running.To(*host, 5.0f, 1.0f);
    waiting.value = 2.0f;
    // With a 3 s delay this tween has not begun when it is killed, yet completing it still has to
    // write 9 and fire the callback.
    waiting.To(*host, 9.0f, 1.0f).Delay(3.0f);
    Step();
    EXPECT_EQ(Tween::KillTweensOf(*host, true), 2u);
    EXPECT_EQ(running.value, 5.0f);
    EXPECT_EQ(waiting.value, 9.0f);
    EXPECT_EQ(running.completions, 1);
    EXPECT_EQ(waiting.completions, 1);
    // Twenty frames are 1.25 s, past the point where the running tween would have ended by itself,
    // so a second completion would show up.
    Steps(20);
    EXPECT_EQ(running.completions, 1);
}

TEST_F(TweenServiceTest, KillByHandleStopsThatTweenAlone) {
    Probe first, second;
    const TweenHandle handle = first.To(*host, 1.0f, 0.25f);
    second.To(*host, 1.0f, 0.25f);
    Tween::Kill(handle);
    EXPECT_FALSE(handle.IsActive());
    Steps(4);
    EXPECT_EQ(first.updates, 0);
    EXPECT_EQ(second.completions, 1);
    handle.Kill(true);  // a finished handle is a no-op
    EXPECT_EQ(first.completions, 0);
}

TEST_F(TweenServiceTest, ADestroyedTargetIsDroppedAndItsCallbacksNeverRun) {
    GameObject* doomed = Make("doomed");
    Probe probe;
    probe.To(*doomed, 1.0f, 0.25f);
    // This one targets the transform instead of the game object, and destroying the object must
    // drop it too.
    Tween::MoveTo(doomed->transform(), {1, 2, 3}, 0.25f).OnComplete([&] { ++probe.completions; });
    Step();
    const int updates = probe.updates;
    GameObject::DestroyImmediate(doomed);
    // Checked before any further step: the tweens leave with the object and do not wait for the
    // next frame.
    EXPECT_EQ(TweenService::Instance().Count(), 0u);
    Steps(8);
    EXPECT_EQ(probe.updates, updates);
    EXPECT_EQ(probe.completions, 0);
}

TEST_F(TweenServiceTest, ATargetDestroyedByAnEarlierCompletionIsNotCompleted) {
    GameObject* doomed = Make("doomed");
    Probe killer, victim;
    // Both tweens end at the same moment and this one was made first, so its callback destroys the
    // other's target before that completion is due.
    killer.To(*host, 1.0f, 0.125f).OnComplete([&] { GameObject::DestroyImmediate(doomed); });
    victim.To(*doomed, 1.0f, 0.125f);
    Steps(2);
    EXPECT_EQ(victim.completions, 0);
}

TEST_F(TweenServiceTest, ATweenOnATargetWhoseDestructionBeganIsNeverMade) {
    // Exposes EndLifetime so that the object can be marked as ending while its memory is still
    // valid to pass around.
    struct Dying : engine::Object {
        void End() { EndLifetime(); }
    } dying;
    dying.End();
    Probe probe;
    // No tween is made, so the handle is empty with id 0. Chaining Delay on it has no effect and
    // must not bring a tween into being.
    const TweenHandle handle = probe.To(dying, 1.0f, 0.25f).Delay(0.1f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(handle.id(), 0u);
    EXPECT_FALSE(Tween::IsTweening(dying));
    Steps(8);
    EXPECT_EQ(probe.updates + probe.completions, 0);
}

TEST_F(TweenServiceTest, CompletionsFireInTheOrderTheTweensEnd) {
    std::vector<std::string> order;
    // The name is captured by value because the callback runs long after this call has returned.
    auto add = [&](std::string name, float duration) {
        Tween::Float(*host, 0.0f, 1.0f, duration, [](float) {}).OnComplete([&order, name] {
            order.push_back(name);
        });
    };
    // All of these end in the fifth frame (0.25 .. 0.3125 s), at different moments of it.
    add("late", 0.3125f);
    add("early", 0.26f);
    add("middle", 0.29f);
    // Equal end times fall back to creation order.
    add("tie-with-middle", 0.29f);
    // Ends between 0.3125 and 0.375 s, so it belongs to the sixth frame.
    add("next-frame", 0.33f);
    Steps(4);
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "middle", "tie-with-middle", "late"}));
    Step();
    EXPECT_EQ(order.back(), "next-frame");
}

TEST_F(TweenServiceTest, OnASharedPropertyTheLastCreatedTweenWins) {
    float value = 0.0f;
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    Tween::Float(*host, get, set, 100.0f, 1.0f).Ease(Ease::Linear);
    Tween::Float(*host, get, set, -100.0f, 1.0f).Ease(Ease::Linear);
    // One frame is a sixteenth of the duration. The first tween writes 6.25, then the second moves
    // 6.640625 down from there, leaving -0.390625.
    Step();
    // The second read the first's write as its start and wrote last.
    EXPECT_FLOAT_EQ(value, 6.25f - 106.25f * 0.0625f);
    Steps(20);
    EXPECT_EQ(value, -100.0f);
}

TEST_F(TweenServiceTest, AnExceptionInACallbackIsLoggedAndTheStepGoesOn) {
    engine::LogCapture log;
    Probe throwsOnUpdate, throwsOnComplete, after;
    // Replaces the probe's update counter. The tween is dropped at its first update, so it never
    // completes.
    throwsOnUpdate.To(*host, 1.0f, 0.25f).OnUpdate([] { throw std::runtime_error("update boom"); });
    throwsOnComplete.To(*host, 1.0f, 0.25f).OnComplete([] {
        throw std::runtime_error("complete boom");
    });
    after.To(*host, 1.0f, 0.25f);
    EXPECT_NO_THROW(Steps(6));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "update boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "complete boom"));
    // The faulty tween is dropped after its first failure instead of failing every frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(throwsOnUpdate.completions, 0);
    // The end value was written before the completion callback threw, so it stands.
    EXPECT_EQ(throwsOnComplete.value, 1.0f);
    EXPECT_EQ(after.value, 1.0f);
    EXPECT_EQ(after.completions, 1);
}

TEST_F(TweenServiceTest, AnExceptionFromAGetterOrSetterIsContained) {
    engine::LogCapture log;
    Tween::Float(
        *host, []() -> float { throw std::runtime_error("getter boom"); }, [](float) {}, 1.0f,
        0.25f);
    // A logic_error and a runtime_error share no base below std::exception, so handling just one
    // of the two kinds would not pass.
    Tween::Float(*host, 0.0f, 1.0f, 0.25f, [](float) { throw std::logic_error("setter boom"); });
    Probe after;
    after.To(*host, 1.0f, 0.25f);
    EXPECT_NO_THROW(Steps(4));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "getter boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "setter boom"));
    EXPECT_EQ(after.completions, 1);
}

TEST_F(TweenServiceTest, ATweenMadeInACallbackStartsWithTheNextStep) {
    Probe chained;
    // Lasts a single frame, so the callback creates the next tween while the service is in the
    // middle of a step.
    Tween::Float(*host, 0.0f, 1.0f, 0.0625f, [](float) {}).OnComplete([&] {
        chained.To(*host, 1.0f, 0.125f);
    });
    Step();
    EXPECT_EQ(chained.updates, 0);
    // The first tween has ended, so what keeps the host busy is the one made in its callback.
    EXPECT_TRUE(Tween::IsTweening(*host));
    Step();
    EXPECT_EQ(chained.updates, 1);
    // The chained tween gets one frame of its two, with no time carried over from the step that
    // created it.
    EXPECT_FLOAT_EQ(chained.value, 0.5f);
    Step();
    EXPECT_EQ(chained.completions, 1);
}

TEST_F(TweenServiceTest, CallbacksMayKillAndClearWhileTheServiceSteps) {
    Probe a, b, c;
    // Made before a, so b is stepped first and gets one update in the frame in which it is killed.
    const TweenHandle bHandle = b.To(*host, 1.0f, 0.5f);
    a.To(*host, 1.0f, 0.5f).OnUpdate([&] {
        ++a.updates;
        Tween::Kill(bHandle);
    });
    c.To(*host, 1.0f, 0.0625f).OnComplete([&] {
        ++c.completions;
        // Empties the service from inside its own step. The tween a is still unfinished at this
        // point and is removed along with the rest, which is why its count stays at 1.
        TweenService::Instance().Clear();
    });
    Step();
    EXPECT_EQ(b.updates, 1);  // b stepped before a killed it
    EXPECT_EQ(c.completions, 1);
    EXPECT_EQ(TweenService::Instance().Count(), 0u);
    Steps(10);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 1);
}

TEST_F(TweenServiceTest, YoyoLoopsComeBackAndCompleteOnce) {
    Probe probe;
    // Two loops mean one trip out and one back, four frames each. The tween therefore finishes on
    // its start value, and completion waits for the second trip.
    probe.To(*host, 4.0f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
    Steps(4);
    EXPECT_EQ(probe.value, 4.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(probe.value, 2.0f);
    EXPECT_EQ(probe.completions, 0);
    Steps(2);
    EXPECT_EQ(probe.value, 0.0f);
    EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenServiceTest, EndlessLoopsRunUntilKilled) {
    Probe probe;
    const TweenHandle handle = probe.To(*host, 1.0f, 0.25f).SetLoops(-1);
    // One hundred frames are 25 whole cycles. The boundary already belongs to the next cycle, so
    // the value reads 0 there, not 1.
    Steps(100);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(probe.completions, 0);
    EXPECT_FLOAT_EQ(probe.value, 0.0f);  // every 4 frames a cycle restarts
    Steps(2);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenServiceTest, IntCountsInRoundedStepsToTheEnd) {
    std::vector<int> seen;
    Tween::Int(*host, 0, 10, 0.5f, [&](int v) { seen.push_back(v); }).Ease(Ease::Linear);
    Steps(8);
    // The exact values rise by 1.25 per frame. The halves 2.5 and 7.5 become 3 and 8, so
    // truncating or rounding halves to even would fail at 2.5.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10}));
}

}  // namespace
}  // namespace tweentest

/*
 * Checks the Animator's states, parameters, clip events and speed by stepping frames by hand and
 * looking at the state, clip name and logged events afterwards. Most tests build an actor from a
 * named controller with MakeActor, set parameters, then run Frame, Frames or FramesUntil; the
 * event tests for looping and clip edges use the small inline document instead. A default frame
 * lasts 1/16 s, and the expected frame counts all rest on that step.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/platform/Log.h"

namespace animtest {
namespace {

using engine::Animator;
using engine::GameObject;

// One looping clip with an event in the middle and one played-once clip.
constexpr const char* kLoopDoc = R"({
  "parameters": {"go": "trigger", "run": "bool"},
  "clips": [
    {"name": "spin", "length": 1.0, "loop": true,
     "events": [{"time": 0.5, "function": "Tick", "argument": "half"}]},
    {"name": "start", "length": 0.5, "loop": false,
     "events": [{"time": 0, "function": "Begin"}, {"time": 0.5, "function": "End"}]}
  ],
  "states": [
    {"name": "spin", "transitions": [{"to": "start", "trigger": "go"}]},
    {"name": "start"}
  ]
})";

class AnimatorTest : public AnimTest {
protected:
    // Builds a node with an event log beside the animator, so that clip events have a receiver.
    // EXPECT_TRUE is used because the ASSERT forms cannot stand in a function that returns a
    // value.
    Animator* MakeActor(const char* controller, std::string prefix = "") {
        GameObject* node = GameObject::Create("root");
        log = node->AddComponent<EventLog>();
        Animator* animator = node->AddComponent<Animator>();
        if (!prefix.empty()) animator->SetTexturePrefix(prefix);
        EXPECT_TRUE(animator->SetController(controller));
        return animator;
    }
    // Belongs to the node and points to the log of the latest MakeActor call, so a test with two
    // actors sees only the second one's events here.
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, MonsterWalksWhileTheBoolHolds) {
    Animator* animator = MakeActor("monster");
    EXPECT_TRUE(animator->IsInState("idle"));
    animator->SetBool("walk", true);
    EXPECT_TRUE(animator->GetBool("walk"));
    // Setting a parameter does not change the state by itself; the transition is looked for after
    // a frame has run.
    Frame();
    EXPECT_EQ(animator->GetCurrentClipName(), "walk");
    Frames(10);
    EXPECT_TRUE(animator->IsInState("walk"));  // a bool does not wear off
    animator->SetBool("walk", false);
    Frame();
    EXPECT_EQ(animator->GetCurrentClipName(), "idle");
}

TEST_F(AnimatorTest, TriggerPlaysOnceThenReturnsToIdle) {
    Animator* animator = MakeActor("monster");
    animator->SetTrigger("hit");
    Frame();
    EXPECT_EQ(animator->GetCurrentClipName(), "hit");
    EXPECT_FALSE(animator->IsTriggerSet("hit"));  // used up by the transition
    // 0.75 s of clip at speed 1.5: 0.5 s, 8 frames of 1/16 s, counting the one above.
    Frames(6);
    // Seven frames at speed 1.5 have played about 0.656 s of the 0.75 s clip, so the hit still
    // holds; the eighth reaches the end.
    EXPECT_TRUE(animator->IsInState("hit"));
    Frame();
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(AnimatorTest, WalkingMonsterGoesBackToWalkingAfterAHit) {
    Animator* animator = MakeActor("monster");
    animator->SetBool("walk", true);
    // Both parameters are set before the same frame, and the hit has to win over the walk.
    animator->SetTrigger("hit");
    Frame();
    EXPECT_TRUE(animator->IsInState("hit"));
    FramesUntil([&] { return !animator->IsInState("hit"); });
    // The state directly after the hit is left open; the walk is required only one frame later.
    Frame();
    EXPECT_TRUE(animator->IsInState("walk"));
}

TEST_F(AnimatorTest, DeadHoldsItsLastPose) {
    Animator* animator = MakeActor("monster", "role/monster_1003");
    animator->SetTrigger("dead");
    // 40 frames are 2.5 s. A normalised time of exactly 1 afterwards shows that the clip neither
    // wrapped round nor ran past its end.
    Frames(40);
    EXPECT_TRUE(animator->IsInState("dead"));
    EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 1.0f);
    EXPECT_EQ(animator->currentTexture(), "Texture/role/monster_1003_dead");
}

TEST_F(AnimatorTest, MonsterAttackEventFiresOnceAtItsStrikeFrame) {
    Animator* animator = MakeActor("monster");
    animator->SetTrigger("attack");
    // The counter still shows the last frame run, so the clip's first frame has the next number
    // and its seventh is first + 6.
    const uint64_t first = engine::Time::frameCount() + 1;
    FramesUntil([&] { return animator->IsInState("idle"); });
    // Runs on after the return to idle so that a late second event would show up in the count.
    Frames(20);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].function, "MonsterAttack");
    // The strike is 0.4 s into the clip: the 7th frame takes the clip from 0.375 to 0.4375.
    EXPECT_EQ(log->entries[0].frame, first + 6);
}

TEST_F(AnimatorTest, NothingMovesWhileGameTimeIsStopped) {
    Animator* animator = MakeActor("monster");
    engine::Time::SetTimeScale(0.0f);
    animator->SetTrigger("attack");
    Frames(40);
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_TRUE(animator->IsTriggerSet("attack"));  // waits for time to run again
    EXPECT_TRUE(log->entries.empty());
    engine::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_TRUE(animator->IsInState("attack"));
    // Stopping time again in the middle of the clip holds the event back...
    Frames(3);
    // Four frames have brought the clip to 0.25 s, short of the strike at 0.4 s, so the event is
    // still to come when time stops.
    engine::Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_TRUE(log->entries.empty());
    // ...and releases it, once, when time runs again.
    engine::Time::SetTimeScale(1.0f);
    // 30 frames are 1.875 s, well past the end of the 0.8 s clip, so a repeated event would be
    // counted too.
    Frames(30);
    EXPECT_EQ(log->Count("MonsterAttack"), 1u);
}

// The trigger doubles as the expected clip name, and the message is the argument its "Attack"
// event must carry.
struct SkillCase {
    const char* trigger;
    const char* message;
};

// Takes MakeActor and the log from AnimatorTest and adds the parameter, so each case runs on a
// fresh fixture.
class HeroSkillTest : public AnimatorTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(HeroSkillTest, SkillClipRaisesItsMessageExactlyOnce) {
    Animator* animator = MakeActor("hero");
    animator->SetTrigger(GetParam().trigger);
    Frame();
    EXPECT_EQ(animator->GetCurrentClipName(), GetParam().trigger);
    FramesUntil([&] { return animator->IsInState("idle"); });
    Frames(40);
    // ASSERT stops the test here when the log is empty, before entries[0] is read.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].function, "Attack");
    EXPECT_EQ(log->entries[0].argument, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Skills, HeroSkillTest,
                         ::testing::Values(SkillCase{"normalAttack", "SKILL_NORMALATK_ATK"},
                                           SkillCase{"specialAttack01", "SKILL_WHIRLWIND_ATK"},
                                           SkillCase{"specialAttack02", "SKILL_MISSILE_ATK"}));

TEST_F(AnimatorTest, WhirlwindStrikesEvenWhenTheNextSkillFollowsAFrameLater) {
    // The whirlwind's skill waits 0 s, so the missile's trigger comes one frame later.
    Animator* animator = MakeActor("hero");
    animator->SetTrigger("specialAttack01");
    Frame();
    // Only one frame of the first clip has run by now. The second trigger must neither cut off the
    // first strike nor get lost itself, so both counts have to be 1.
    animator->SetTrigger("specialAttack02");
    FramesUntil([&] { return animator->IsInState("idle"); });
    EXPECT_EQ(log->Count("Attack", "SKILL_WHIRLWIND_ATK"), 1u);
    EXPECT_EQ(log->Count("Attack", "SKILL_MISSILE_ATK"), 1u);
}

TEST_F(AnimatorTest, HeroStabRunThenLastStep) {
    Animator* animator = MakeActor("hero");
    // First step: bool "attack4"; the second sets it "as a trigger"; the last triggers
    // "attack10" and clears the bool.
    animator->SetBool("attack4", true);
    Frame();
    EXPECT_EQ(animator->GetCurrentClipName(), "attack4");
    // "attack4" is already in use as a bool; setting it as a trigger must not break off the
    // running stab, which the next 8 frames (0.5 s) check.
    animator->SetTrigger("attack4");
    Frames(8);
    EXPECT_EQ(animator->GetCurrentClipName(), "attack4");
    animator->SetTrigger("attack10");
    // The bool is cleared before the same frame that sees the trigger, so the animator has to
    // choose "attack10" over falling back to idle.
    animator->SetBool("attack4", false);
    Frame();
    EXPECT_EQ(animator->GetCurrentClipName(), "attack10");
    FramesUntil([&] { return !animator->IsInState("attack10"); });
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(AnimatorTest, HeroHoldsWhileTheBoolHolds) {
    Animator* animator = MakeActor("hero");
    animator->SetBool("hold", true);
    Frame();
    EXPECT_TRUE(animator->IsInState("hold"));
    // MakeActor was given no texture prefix, so this path has to come from the controller without
    // one.
    EXPECT_EQ(animator->currentTexture(), "Texture/role/hero_hold");
    animator->SetBool("hold", false);
    Frame();
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(AnimatorTest, ClipLengthsByName) {
    Animator* hero = MakeActor("hero");
    for (const char* clip : {"idle", "hold", "attack4", "attack10", "back", "hit", "dead",
                             "normalAttack", "specialAttack01", "specialAttack02"}) {
        EXPECT_GT(hero->GetClipLength(clip), 0.0f) << clip;
    }
    EXPECT_FLOAT_EQ(hero->GetClipLength("back"), 0.39f);
    // An unknown clip has length 0 and is no failure.
    EXPECT_EQ(hero->GetClipLength("missing"), 0.0f);
    Animator* monster = MakeActor("monster");
    for (const char* clip : {"idle", "walk", "attack", "hit", "dead"})
        EXPECT_GT(monster->GetClipLength(clip), 0.0f) << clip;
    EXPECT_FLOAT_EQ(monster->GetClipLength("attack"), 0.8f);
    // "attack4" is a clip of the hero, so lengths are looked up in the animator's own controller
    // only.
    EXPECT_EQ(monster->GetClipLength("attack4"), 0.0f);
}

TEST_F(AnimatorTest, LoopingClipRaisesItsEventOncePerPass) {
    GameObject* node = GameObject::Create("spinner");
    auto* events = node->AddComponent<EventLog>();
    auto* animator = node->AddComponent<Animator>();
    animator->SetController(Controller(kLoopDoc));
    Frames(48);  // 3 s: three passes through 0.5
    EXPECT_EQ(events->Count("Tick", "half"), 3u);
    // Several passes in one frame raise the event once for each of them.
    events->entries.clear();
    // At this speed a 0.1 s frame covers 2.5 s of clip and so passes the event two or three times;
    // only the total of ten over four frames is checked.
    animator->SetSpeed(25.0f);
    Frames(4, 0.1f);  // 10 s of clip
    EXPECT_EQ(events->Count("Tick"), 10u);
}

TEST_F(AnimatorTest, EventsAtTheEdgesOfAClipFireOnce) {
    GameObject* node = GameObject::Create("edges");
    auto* events = node->AddComponent<EventLog>();
    auto* animator = node->AddComponent<Animator>();
    animator->SetController(Controller(kLoopDoc));
    // The trigger is set before the first frame, so "spin" is left before its own event at 0.5 s.
    animator->SetTrigger("go");
    Frame();
    EXPECT_EQ(events->Count("Begin"), 1u);  // at time 0, in the frame the state starts
    FramesUntil([&] { return !animator->IsInState("start"); });
    // Extra frames after the state has ended would expose a second "Begin" or "End".
    Frames(10);
    EXPECT_EQ(events->Count("Begin"), 1u);
    EXPECT_EQ(events->Count("End"), 1u);  // at the very end of a clip played once
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
    Animator* slow = MakeActor("monster");
    Animator* fast = MakeActor("monster");
    fast->SetSpeed(2.0f);
    slow->SetTrigger("hit");
    fast->SetTrigger("hit");
    Frame();
    ASSERT_TRUE(fast->IsInState("hit"));
    // The 1 is the Frame above. The hit plays at 1.5 already, so doubled speed needs 0.75 / 3 =
    // 0.25 s, or 4 frames.
    const int fastFrames = 1 + FramesUntil([&] { return fast->IsInState("idle"); });
    // Both animators advance in the same frames, so the slow one's count carries on from the fast
    // one's: 0.75 / 1.5 = 0.5 s, or 8 frames.
    const int slowFrames = fastFrames + FramesUntil([&] { return slow->IsInState("idle"); });
    EXPECT_EQ(fastFrames, 4);
    EXPECT_EQ(slowFrames, 8);
}

TEST_F(AnimatorTest, EventsReachTheParentWhenTheNodeHasNoReceiver) {
    GameObject* actor = GameObject::Create("actor");
    auto* events = actor->AddComponent<EventLog>();
    GameObject* root = GameObject::Create("root", actor);
    // The animator sits on the child and the only log on the parent, so the event has to travel up
    // one level.
    auto* animator = root->AddComponent<Animator>();
    animator->SetController("monster");
    animator->SetTrigger("attack");
    Frames(20);
    EXPECT_EQ(events->Count("MonsterAttack"), 1u);
}

TEST_F(AnimatorTest, PlayJumpsToAState) {
    Animator* animator = MakeActor("finger");
    EXPECT_TRUE(animator->Play("finger"));
    EXPECT_TRUE(animator->IsInState("finger"));
    // A failed Play returns false and must leave the current state alone.
    EXPECT_FALSE(animator->Play("nowhere"));
    EXPECT_TRUE(animator->IsInState("finger"));
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredAndWarnedOnce) {
    Animator* animator = MakeActor("monster");
    // Created after MakeActor, so warnings from building the actor stay out of the count.
    engine::LogCapture capture;
    animator->SetTrigger("fly");
    animator->SetTrigger("fly");
    animator->SetBool("fly", true);
    EXPECT_FALSE(animator->GetBool("fly"));
    EXPECT_FALSE(animator->IsTriggerSet("fly"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);  // once as trigger, once as bool
}

TEST_F(AnimatorTest, MissingControllerMakesAQuietAnimator) {
    GameObject* node = GameObject::Create("root");
    auto* animator = node->AddComponent<Animator>();
    engine::LogCapture capture;
    EXPECT_FALSE(animator->SetController("no_such_controller"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no_such_controller"));
    EXPECT_EQ(animator->GetCurrentClipName(), "");
    EXPECT_EQ(animator->GetClipLength("idle"), 0.0f);
    // Without a controller the trigger and the frames that follow must be harmless and lead to no
    // state.
    animator->SetTrigger("hit");
    Frames(3);
    EXPECT_FALSE(animator->IsInState("hit"));
}

TEST_F(AnimatorTest, MotionMovesTheShownNodeAndIdleBreathes) {
    GameObject* actor = GameObject::Create("actor");
    GameObject* root = GameObject::Create("root", actor);
    // The rest height is set before the controller, and the motion has to stay within 0.05 of it
    // instead of replacing it.
    root->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* animator = root->AddComponent<Animator>();
    animator->SetController("monster");
    bool breathed = false;
    for (int i = 0; i < 32; ++i) {
        Frame();
        const engine::Vector3 scale = root->transform().localScale();
        // The flag keeps its value once set, because the scale swings and may be back near 1 in
        // the last of the 32 frames (2 s).
        breathed = breathed || scale.x > 1.01f;
        EXPECT_NEAR(root->transform().localPosition().y, 0.5f, 0.05f);
    }
    EXPECT_TRUE(breathed);
}

}  // namespace
}  // namespace animtest

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "game/role/Skill/SkillMissile.h"
#include "game/role/Skill/SkillNormalAttack.h"
#include "game/role/Skill/SkillWhirlwind.h"
#include "game/skill/SkillFixture.h"
#include "game/system/GrowupSystem.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::SkillTesting {
namespace {

using SkillSequenceTest = SkillTest;

// kind is "normal", "whirlwind" or "missile". The test compares it with all three casts, so a
// misspelt kind fails the case instead of passing unnoticed.
struct FactoryCase {
    int id;
    const char* kind;
};

class SkillFactoryTest : public SkillTest, public ::testing::WithParamInterface<FactoryCase> {};

// Each cast result is compared with whether the kind matches, so a case checks both that the right
// class was made and that the other two were not. For id 14 the three comparisons expect false,
// true, false.
TEST_P(SkillFactoryTest, EachSkillIdMakesItsClassWithRecordAndLevel) {
    const FactoryCase c = GetParam();
    const std::shared_ptr<ISkill> skill = StrengthFactory().GetSkill(c.id, 2);
    ASSERT_NE(skill, nullptr);
    // Copied into a std::string so that == below compares the text. Two const char* would be
    // compared by address.
    const std::string kind = c.kind;
    EXPECT_EQ(dynamic_cast<SkillNormalAttack*>(skill.get()) != nullptr, kind == "normal");
    EXPECT_EQ(dynamic_cast<SkillWhirlwind*>(skill.get()) != nullptr, kind == "whirlwind");
    EXPECT_EQ(dynamic_cast<SkillMissile*>(skill.get()) != nullptr, kind == "missile");
    EXPECT_EQ(skill->GetSkillId(), c.id);
    EXPECT_EQ(skill->GetLevel(), 2);
    skill->OnRelease();
}

INSTANTIATE_TEST_SUITE_P(Ids, SkillFactoryTest,
                         ::testing::Values(FactoryCase{7, "normal"}, FactoryCase{14, "whirlwind"},
                                           FactoryCase{15, "missile"}));

// 99 and 13 both give a null pointer and one warning that names the id, so a caller has to test
// the result before using it. The whirlwind tests give id 13 to a chain, which shows that a
// strength's id need not be a skill's id.
TEST_F(SkillSequenceTest, AnIdThatIsNoSkillIsLoggedAndYieldsNothing) {
    engine::LogCapture logs;
    const StrengthFactory factory;
    EXPECT_EQ(factory.GetSkill(99, 1), nullptr);
    EXPECT_EQ(factory.GetSkill(13, 1), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "skill 99 is unknown"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "skill 13 is unknown"));
}

// No strength is granted here: the normal attack is already there at level 1 and index 0. The run
// tests below build on this when they read later skills at index 1 and 2.
TEST_F(SkillSequenceTest, EveryBattleStartsWithTheNormalAttackInTheHerosSkills) {
    SuperMan* hero = Hero(6, 3);
    const auto* growup = hero->gameObject().GetComponent<GrowupSystem>();
    ASSERT_NE(growup, nullptr);
    const auto& skills = growup->StrengthSystem()->GetSkills();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].first, 7);
    EXPECT_NE(dynamic_cast<SkillNormalAttack*>(skills[0].second.get()), nullptr);
    EXPECT_EQ(skills[0].second->GetLevel(), 1);
}

TEST_F(SkillSequenceTest, ASkillWithoutItsRecordIsLoggedAndSkipped) {
    SuperMan* hero = Hero(6, 3);
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 100);
    const std::vector<std::shared_ptr<ISkill>> skills = {std::make_shared<SkillNormalAttack>(),
                                                         std::make_shared<SkillWhirlwind>(),
                                                         std::make_shared<SkillMissile>()};
    // Capturing starts before Init and SetAttr, because the warning about record 42 may come
    // before Excute does.
    engine::LogCapture logs;
    for (const std::shared_ptr<ISkill>& skill : skills) {
        skill->Init();
        skill->SetAttr(42, 1);
        skill->Excute(By(hero));
    }
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no HeroSkillData record 42"));
    for (const char* name : {"SkillNormalAttack", "SkillWhirlwind", "SkillMissile"}) {
        EXPECT_TRUE(
            logs.Contains(engine::LogLevel::Warning, std::string(name) + ": no strength record"))
            << name;
    }
    // Without a record, Excute must leave nothing armed. Raising all three strikes and then
    // running a second would show up as lost Hp or as a state other than "idle".
    Raise(MessageType::SKILL_NORMALATK_ATK);
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    Raise(MessageType::SKILL_MISSILE_ATK);
    Seconds(1.0f);
    EXPECT_EQ(Hp(monster), 100);
    EXPECT_EQ(hero->GetAnimator()->GetCurrentStateName(), "idle");
    for (const std::shared_ptr<ISkill>& skill : skills)
        skill->OnRelease();
}

// The hero's whole skill run with the growth component's strengths and the real clips: the
// normal attack, the whirlwind 0.6 s later, and the missile one frame after that. The
// whirlwind's blows land before the missile picks its targets, so a monster the whirlwind
// kills is not picked.
TEST_F(SkillSequenceTest, TheSkillAfterTheWhirlwindLeavesItsStrikeInPlace) {
    // With the hero on row 6, column 3, front (5, 3) and weak (7, 4) lie within the whirlwind's
    // nine cells and far (1, 3) does not. The 10 Hp of weak are fewer than the whirlwind's 15, so
    // it is gone from the choice when the missile picks.
    SuperMan* hero = Hero(6, 3);
    StrengthSystem* strengths = hero->gameObject().GetComponent<GrowupSystem>()->StrengthSystem();
    strengths->SetStrengthLv(14, 1);
    strengths->SetStrengthLv(15, 1);
    // Hands the run the same strength system that was just given 14 and 15, so SkillAtk works with
    // those skills.
    hero->SetStrengthSys(strengths);
    Monster* front = SpawnMonster("monster_1001", 1001, 5, 3, 100);
    Monster* weak = SpawnMonster("monster_1001", 1001, 7, 4, 10);
    Monster* far = SpawnMonster("monster_1001", 1001, 1, 3, 50);
    // Skills are listed in the order they were gained: 7 at index 0, 14 at index 1, 15 at index 2.
    // Swapping the two SetStrengthLv calls would make this cast yield null.
    auto missile = std::dynamic_pointer_cast<SkillMissile>(strengths->GetSkills()[2].second);
    ASSERT_NE(missile, nullptr);
    MessageLog strikes({MessageType::SKILL_NORMALATK_ATK, MessageType::SKILL_WHIRLWIND_ATK,
                        MessageType::SKILL_MISSILE_ATK});

    const engine::RoutineHandle run = hero->StartRoutine(hero->SkillAtk());
    // 0.55 s is just short of the whirlwind's start at 0.6 s. The next 0.15 s reach 0.7 s, by when
    // the whirlwind has struck and the missile has its targets but has not struck yet.
    Seconds(0.55f);
    EXPECT_EQ(strikes.Names(), std::vector<std::string>{MessageType::SKILL_NORMALATK_ATK});
    Seconds(0.15f);
    EXPECT_EQ(strikes.Names(), (std::vector<std::string>{MessageType::SKILL_NORMALATK_ATK,
                                                         MessageType::SKILL_WHIRLWIND_ATK}));
    EXPECT_LE(Hp(weak), 0);
    // The normal attack's 20 and the whirlwind's 15.
    EXPECT_EQ(Hp(front), 65);
    // The order counts in this comparison: far on row 1 comes before front on row 5.
    EXPECT_EQ(Objects(missile->Targets()),
              (std::vector<engine::GameObject*>{Node(far), Node(front)}));
    EXPECT_TRUE(run.IsRunning());

    Seconds(1.2f);
    EXPECT_EQ(strikes.Names(), (std::vector<std::string>{MessageType::SKILL_NORMALATK_ATK,
                                                         MessageType::SKILL_WHIRLWIND_ATK,
                                                         MessageType::SKILL_MISSILE_ATK}));
    EXPECT_FALSE(run.IsRunning());
    // One missile each: ceil(20 x 1.5 x 0.75) = 23.
    EXPECT_EQ(Hp(far), 50 - 23);
    EXPECT_EQ(Hp(front), 65 - 23);
}

// The worst case: the next skill starts its clip before the whirlwind's has begun.
TEST_F(SkillSequenceTest, AClipStartedInTheSameFrameDoesNotSwallowTheWhirlwindsStrike) {
    // Both Excute calls come before any frame has run, so the missile's clip is requested while
    // the whirlwind's is still waiting to start. One frame later the whirlwind's strike must have
    // arrived all the same.
    SuperMan* hero = Hero(6, 3);
    Monster* near = SpawnMonster("monster_1001", 1001, 5, 3, 100);
    Monster* far = SpawnMonster("monster_1001", 1001, 1, 3, 100);
    auto whirlwind = Make<SkillWhirlwind>(14);
    auto missile = Make<SkillMissile>(15);
    MessageLog strikes({MessageType::SKILL_WHIRLWIND_ATK, MessageType::SKILL_MISSILE_ATK});
    whirlwind->Excute(By(hero));
    missile->Excute(By(hero));
    Frames(1);
    EXPECT_EQ(strikes.Names(), std::vector<std::string>{MessageType::SKILL_WHIRLWIND_ATK});
    // 100 - 15 from the whirlwind alone. The missile's 23 comes off within the following second
    // and leaves near at 62, while far, out of the whirlwind's reach, ends at 77.
    EXPECT_EQ(Hp(near), 85);
    Seconds(1.0f);
    EXPECT_EQ(strikes.Names(), (std::vector<std::string>{MessageType::SKILL_WHIRLWIND_ATK,
                                                         MessageType::SKILL_MISSILE_ATK}));
    EXPECT_EQ(Hp(near), 85 - 23);
    EXPECT_EQ(Hp(far), 100 - 23);
}

// Both skills are armed together, and the strikes are raised in the opposite order to the Excute
// calls. The missile's message must leave the whirlwind's chain alone, and the whirlwind's must
// not run the missile's chain a second time.
TEST_F(SkillSequenceTest, EachSkillHearsOnlyItsOwnStrike) {
    SuperMan* hero = Hero(6, 3);
    Monster* near = SpawnMonster("monster_1001", 1001, 5, 3, 100);
    auto whirlwind = Make<SkillWhirlwind>(14);
    auto missile = Make<SkillMissile>(15);
    auto whirlwindChain = std::make_shared<RecordingChain>(19, 1);
    auto missileChain = std::make_shared<RecordingStartChain>(10, 1);
    whirlwind->SetChain(whirlwindChain);
    missile->SetChain(missileChain);
    whirlwind->Excute(By(hero));
    missile->Excute(By(hero));
    Raise(MessageType::SKILL_MISSILE_ATK);
    EXPECT_TRUE(whirlwindChain->runs.empty());
    EXPECT_EQ(missileChain->runs.size(), 1u);
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    EXPECT_EQ(whirlwindChain->runs.size(), 1u);
    EXPECT_EQ(missileChain->runs.size(), 1u);
    // Just the whirlwind's 15 is missing. No frame runs in this test, so the missile's damage has
    // not come in.
    EXPECT_EQ(Hp(near), 85);
}

// The run goes by the skills it started with: one gained while it runs waits for the next.
TEST_F(SkillSequenceTest, ASkillGainedDuringTheRunWaitsForTheNextRun) {
    // The whirlwind is granted 0.3 s into a run that began with the normal attack alone. The run
    // is over by 0.9 s, and the extra 0.5 s gives a late strike time to appear before the count is
    // checked.
    SuperMan* hero = Hero(6, 3);
    StrengthSystem* strengths = hero->gameObject().GetComponent<GrowupSystem>()->StrengthSystem();
    hero->SetStrengthSys(strengths);
    SpawnMonster("monster_1001", 1001, 5, 3, 100);
    MessageLog strikes({MessageType::SKILL_WHIRLWIND_ATK});
    const engine::RoutineHandle run = hero->StartRoutine(hero->SkillAtk());
    Seconds(0.3f);
    strengths->SetStrengthLv(14, 1);
    Seconds(0.6f);
    EXPECT_FALSE(run.IsRunning());
    Seconds(0.5f);
    EXPECT_EQ(strikes.Count(MessageType::SKILL_WHIRLWIND_ATK), 0u);
    auto whirlwind = std::dynamic_pointer_cast<SkillWhirlwind>(strengths->GetSkills()[1].second);
    ASSERT_NE(whirlwind, nullptr);
    // Empty targets show that Excute was not called on the new skill, which is more than a missing
    // strike message would prove.
    EXPECT_TRUE(whirlwind->Targets().empty());
}

// The run is started on the shared runner, so leaving the battle stops it; it must end with
// the hero too, and never fire a skill for a hero that is gone.
TEST_F(SkillSequenceTest, TheRunOnTheSharedRunnerEndsWhenTheHeroIsDestroyed) {
    SuperMan* hero = Hero(6, 3);
    StrengthSystem* strengths = hero->gameObject().GetComponent<GrowupSystem>()->StrengthSystem();
    strengths->SetStrengthLv(14, 1);
    hero->SetStrengthSys(strengths);
    SpawnMonster("monster_1001", 1001, 5, 3, 100);
    MessageLog strikes({MessageType::SKILL_NORMALATK_ATK, MessageType::SKILL_WHIRLWIND_ATK});
    const engine::RoutineHandle run = hero->StartSkills();
    ASSERT_TRUE(run.IsRunning());
    Seconds(0.2f);
    engine::GameObject::DestroyImmediate(&hero->gameObject());
    EXPECT_FALSE(run.IsRunning());
    Seconds(1.5f);
    EXPECT_EQ(strikes.Count(MessageType::SKILL_WHIRLWIND_ATK), 0u);
}

}  // namespace
}  // namespace Tezmo::SkillTesting

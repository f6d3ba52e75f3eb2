#include <gtest/gtest.h>

#include <vector>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "game/role/Skill/SkillMissile.h"
#include "game/skill/SkillFixture.h"

namespace Tezmo::SkillTesting {
namespace {

using MissileTest = SkillTest;

TEST_F(MissileTest, PicksTheTwoWeakestAndTheFirstFoundWinsATie) {
    SuperMan* hero = Hero(8, 3);
    SpawnMonster("monster_1001", 1001, 1, 1, 30);
    Monster* first = SpawnMonster("monster_1001", 1001, 2, 5, 12);
    Monster* second = SpawnMonster("monster_1001", 1001, 3, 2, 12);
    SpawnMonster("monster_1001", 1001, 4, 4, 99999);
    // Zero hit points would rank lowest of all, so the dead have to be dropped before the two
    // weakest are taken; the live 30 then loses to the two twelves.
    SpawnMonster("monster_1001", 1001, 5, 0, 0);
    auto skill = Make<SkillMissile>(15);
    skill->Excute(By(hero));
    EXPECT_EQ(Objects(skill->Targets()),
              (std::vector<engine::GameObject*>{Node(first), Node(second)}));
}

TEST_F(MissileTest, AMonsterWithTheUntouchableHitPointsIsNeverPicked) {
    SuperMan* hero = Hero(8, 3);
    SpawnMonster("monster_1001", 1001, 4, 4, 99999);
    auto skill = Make<SkillMissile>(15);
    MessageLog strikes({MessageType::SKILL_MISSILE_ATK});
    skill->Excute(By(hero));
    // Longer than the whole wait of 0.6 + 0.5 = 1.1 s, so a late strike would still be counted.
    Seconds(1.2f);
    EXPECT_TRUE(skill->Targets().empty());
    EXPECT_FALSE(hero->GetAnimator()->IsInState("specialAttack02"));
    EXPECT_EQ(strikes.Count(MessageType::SKILL_MISSILE_ATK), 0u);
}

TEST_F(MissileTest, WaitsItsClipAndHalfASecond) {
    SuperMan* hero = Hero(8, 3);
    auto skill = Make<SkillMissile>(15);
    skill->Excute(By(hero));
    // "specialAttack02" is 0.66 s played at 1.1.
    EXPECT_NEAR(skill->GetDuration(), 0.66f / 1.1f + 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(skill->GetDuration(), hero->GetAnimationDuration("specialAttack02") + 0.5f);
}

// Both missiles leave at the clip's strike frame and land 0.5 s later, always critical.
TEST_F(MissileTest, WithOneTargetBothMissilesStrikeItCritically) {
    SuperMan* hero = Hero(8, 3);
    Monster* monster = SpawnMonster("monster_1001", 1001, 2, 3, 100, 10, 4);
    auto skill = Make<SkillMissile>(15);
    auto end = std::make_shared<RecordingChain>(19, 1);
    skill->SetChain(end);
    MessageLog strikes({MessageType::SKILL_MISSILE_ATK});

    skill->Excute(By(hero));
    Frames(2);
    EXPECT_TRUE(hero->GetAnimator()->IsInState("specialAttack02"));
    Seconds(0.25f);  // the strike frame is at 0.22 s of clip time, played at 1.1
    EXPECT_EQ(strikes.Count(MessageType::SKILL_MISSILE_ATK), 1u);
    EXPECT_EQ(Hp(monster), 100);
    // Launch at 0.22 / 1.1 = 0.2 s plus 0.5 s of flight puts the landing near 0.7 s: the check
    // above falls before it, the one below after it.
    Seconds(0.55f);
    // Each: ceil(1 x (20 - 4) x 1.5 x S), S = 0.75 at level 1; the chance (-1) plays no part.
    EXPECT_EQ(Hp(monster), 100 - 2 * 18);
    // One target still takes two separate hits, and the end chain runs once per hit, not once per
    // skill.
    ASSERT_EQ(end->runs.size(), 2u);
    for (const ChainParam& param : end->runs) {
        EXPECT_TRUE(param.IsCriti);
        EXPECT_EQ(param.Damage, 18);
        EXPECT_EQ(param.Target.Get(), Node(monster));
    }
}

// The missiles carry the skill's own chain list: a chain gained or replaced while they fly
// is the one that runs when they land.
TEST_F(MissileTest, AChainGainedWhileTheMissilesFlyRunsWhenTheyLand) {
    SuperMan* hero = Hero(8, 3);
    SpawnMonster("monster_1001", 1001, 2, 3, 100, 10, 4);
    auto skill = Make<SkillMissile>(15);
    auto replaced = std::make_shared<RecordingChain>(19, 1);
    skill->SetChain(replaced);
    MessageLog strikes({MessageType::SKILL_MISSILE_ATK});
    skill->Excute(By(hero));
    Frames(2);
    Seconds(0.25f);
    ASSERT_EQ(strikes.Count(MessageType::SKILL_MISSILE_ATK), 1u);
    // In flight: the same chain at the next level takes the old one's place.
    auto gained = std::make_shared<RecordingChain>(19, 2);
    skill->SetChain(gained);
    Seconds(0.55f);
    EXPECT_TRUE(replaced->runs.empty());
    EXPECT_EQ(gained->runs.size(), 2u);
}

// One row of the damage rule. The combo value is added to 1, and expectedEach is the loss from a
// single missile.
struct MissileCase {
    int level;
    float combo;
    bool withBreakArmor;  // strength 16 at level 1: S = 0.25
    int armor;
    int expectedEach;
};

class MissileDamageTest : public SkillTest, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(MissileDamageTest, EachMissileStrikesByTheMissileRule) {
    const MissileCase c = GetParam();
    SuperMan* hero = Hero(8, 3);
    SetCombo(hero, c.combo);
    // With two monsters alive each takes one missile, so the loss is expectedEach and not twice
    // that, whatever their hit points.
    Monster* weak = SpawnMonster("monster_1001", 1001, 2, 3, 100, 10, c.armor);
    Monster* other = SpawnMonster("monster_1001", 1001, 2, 5, 200, 10, c.armor);
    auto skill = Make<SkillMissile>(15, c.level);
    if (c.withBreakArmor) skill->SetChain(std::make_shared<PlainChain>(16, 1));
    skill->Excute(By(hero));
    Seconds(1.0f);  // the clip's strike, then the flight
    EXPECT_EQ(Hp(weak), 100 - c.expectedEach);
    EXPECT_EQ(Hp(other), 200 - c.expectedEach);
}

// The product is rounded up once, at the end: 1.2 x 16 x 1.5 x 0.75 = 21.6 gives 22, while
// rounding 19.2 to 20 first would give 23. The reduced armor is the exception, rounded before it
// is subtracted from 20.
INSTANTIATE_TEST_SUITE_P(
    Rules, MissileDamageTest,
    ::testing::Values(MissileCase{1, 0.0f, false, 4, 18},   // ceil(16 x 1.5 x 0.75)
                      MissileCase{2, 0.0f, false, 4, 24},   // ceil(16 x 1.5 x 1.0)
                      MissileCase{1, 0.2f, false, 4, 22},   // ceil(1.2 x 16 x 1.5 x 0.75) = 21.6
                      MissileCase{1, 0.0f, true, 10, 14},   // A' = ceil(7.5) = 8: 12 x 1.125 = 13.5
                      MissileCase{1, 0.0f, false, 10, 12})  // 10 x 1.125 = 11.25
);

TEST_F(MissileTest, StartChainsRunAtTheStrikeFrameNotAtTheRelease) {
    SuperMan* hero = Hero(8, 3);
    Monster* monster = SpawnMonster("monster_1001", 1001, 2, 3, 100);
    auto skill = Make<SkillMissile>(15);
    auto start = std::make_shared<RecordingStartChain>(10, 1);
    skill->SetChain(start);
    skill->Excute(By(hero));
    EXPECT_TRUE(start->runs.empty());
    Raise(MessageType::SKILL_MISSILE_ATK);
    ASSERT_EQ(start->runs.size(), 1u);
    EXPECT_EQ(start->runs[0].Attacker.Get(), &hero->gameObject());
    // The single Target stays null at the strike because the missiles may have several; a start
    // chain has to read Targets.
    EXPECT_EQ(start->runs[0].Target.Get(), nullptr);
    EXPECT_EQ(Objects(start->runs[0].Targets), (std::vector<engine::GameObject*>{Node(monster)}));
}

TEST_F(MissileTest, WithoutALivingMonsterNothingHappens) {
    SuperMan* hero = Hero(8, 3);
    auto skill = Make<SkillMissile>(15);
    auto start = std::make_shared<RecordingStartChain>(10, 1);
    skill->SetChain(start);
    skill->Excute(By(hero));
    // Even when the strike message arrives, an empty target list keeps the start chains from
    // running.
    Raise(MessageType::SKILL_MISSILE_ATK);
    EXPECT_TRUE(skill->Targets().empty());
    EXPECT_TRUE(start->runs.empty());
}

}  // namespace
}  // namespace Tezmo::SkillTesting

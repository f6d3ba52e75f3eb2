/*
 * Runs the hero's normal attack, strength 7, through its stages: Excute gathers the enemies in
 * reach and remembers the nearest, the hero turns, the clip plays, its strike message runs the
 * start chains and fires the bullet, and the landing applies damage and runs the end chains. The
 * remembered target links these stages, so a strike without one, or after release, has no effect.
 * Timing tests step the clock between stages; others raise the strike message directly or check
 * the reach and distance helpers alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "game/Lattice.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/role/Skill/SkillNormalAttack.h"
#include "game/skill/SkillFixture.h"

namespace Tezmo::SkillTesting {
namespace {

using NormalAttackTest = SkillTest;

// Spawn order differs from distance order, so the expected list can only come from sorting. The
// dead monster at (6, 2) is just 1 away and would be the target if hit points were not checked.
TEST_F(NormalAttackTest, TheNearestEnemyInReachIsTheTargetAndTheOthersFollowByDistance) {
    SuperMan* hero = Hero(6, 3);
    Monster* knight = SpawnMonster("monster_1001", 1001, 4, 4);    // 1.41 + 1
    Monster* diagonal = SpawnMonster("monster_1001", 1001, 7, 4);  // 1.41
    Monster* straight = SpawnMonster("monster_1001", 1001, 6, 5);  // 2
    SpawnMonster("monster_1001", 1001, 3, 3);                      // out of reach
    SpawnMonster("monster_1001", 1001, 6, 2, 0);                   // no hit points left
    auto skill = Make<SkillNormalAttack>(7);
    skill->Excute(By(hero));
    EXPECT_EQ(skill->Target(), Node(diagonal));
    EXPECT_EQ(Objects(skill->AtkEnemys()),
              (std::vector<engine::GameObject*>{Node(diagonal), Node(straight), Node(knight)}));
}

TEST_F(NormalAttackTest, GridDistanceCountsADiagonalStepAsOnePointFourOne) {
    EXPECT_FLOAT_EQ(SkillNormalAttack::GridDistance({6, 3}, {7, 4}), 1.41f);
    EXPECT_FLOAT_EQ(SkillNormalAttack::GridDistance({6, 3}, {6, 5}), 2.0f);
    // Two rows and one column apart is one diagonal step plus one straight step, 1.41 + 1. The
    // direction of the offset does not matter, as the (8, 1) pair shows with two diagonals.
    EXPECT_FLOAT_EQ(SkillNormalAttack::GridDistance({6, 3}, {4, 4}), 2.41f);
    EXPECT_FLOAT_EQ(SkillNormalAttack::GridDistance({6, 3}, {8, 1}), 2.82f);
    EXPECT_FLOAT_EQ(SkillNormalAttack::GridDistance({6, 3}, {6, 3}), 0.0f);
}

// The reach comes from the record's AttackRange, "a,b" giving (row + b, col + a).
TEST_F(NormalAttackTest, ReachFollowsTheAttackRangeAndStopsAtTheBoardEdge) {
    // Entries are split by '#'; from (6, 3) these give (5, 3), (4, 3) and (3, 3). The table is
    // rewritten before the skill is made, so the skill cannot work from the shipped record.
    UseAttackRange(7, "0,-1#0,-2#0,-3");
    SuperMan* hero = Hero(6, 3);
    Monster* up3 = SpawnMonster("monster_1001", 1001, 3, 3);
    Monster* up2 = SpawnMonster("monster_1001", 1001, 4, 3);
    SpawnMonster("monster_1001", 1001, 6, 4);  // beside: not in this reach
    auto skill = Make<SkillNormalAttack>(7);
    skill->Excute(By(hero));
    EXPECT_EQ(Objects(skill->AtkEnemys()),
              (std::vector<engine::GameObject*>{Node(up2), Node(up3)}));

    // From row 1 the three offsets give rows 0, -1 and -2; the two off the board are dropped
    // rather than returned as null. The center is passed in, so the hero's own position plays no
    // part.
    const std::vector<Lattice*> fromTop = skill->GetAtkLattices({1, 3});
    ASSERT_EQ(fromTop.size(), 1u);
    EXPECT_EQ(fromTop[0], board().GetLattice(0, 3));
}

TEST_F(NormalAttackTest, AnActorCoveringSeveralReachCellsIsACandidateOncePerCell) {
    SuperMan* hero = Hero(6, 3);
    // The boss covers (5, 4), (5, 5), (4, 4) and (4, 5): all in reach.
    Monster* boss = SpawnMonster("boss_2001", 2001, 5, 4);
    auto skill = Make<SkillNormalAttack>(7);
    skill->Excute(By(hero));
    EXPECT_EQ(skill->Target(), Node(boss));
    // The list is not reduced to distinct actors: code walking AtkEnemys must expect the same
    // object once for each covered cell in reach, four times here.
    EXPECT_EQ(Objects(skill->AtkEnemys()), (std::vector<engine::GameObject*>(4, Node(boss))));
}

TEST_F(NormalAttackTest, WithNothingInReachTheHeroNeitherTurnsNorStrikesButStillWaits) {
    SuperMan* hero = Hero(6, 3);
    Monster* far = SpawnMonster("monster_1001", 1001, 1, 3);
    auto skill = Make<SkillNormalAttack>(7);
    MessageLog strikes({MessageType::SKILL_NORMALATK_ATK});
    // Read before Excute, so that a turn made at any time in the following second would show.
    const Diretion facing = hero->GetToward();
    skill->Excute(By(hero));
    Seconds(1.0f);
    EXPECT_EQ(skill->Target(), nullptr);
    EXPECT_EQ(strikes.Count(MessageType::SKILL_NORMALATK_ATK), 0u);
    EXPECT_EQ(hero->GetToward(), facing);
    EXPECT_EQ(Hp(far), 10);
    // The wait is the same as for a real attack, though the clip's strike never comes.
    EXPECT_FLOAT_EQ(skill->GetDuration(), hero->GetAnimationDuration("normalAttack") + 0.1f);
}

TEST_F(NormalAttackTest, WaitsItsClipAndAShortBeat) {
    SuperMan* hero = Hero(6, 3);
    auto skill = Make<SkillNormalAttack>(7);
    skill->Excute(By(hero));
    // "normalAttack" is 0.55 s played at 1.1.
    EXPECT_NEAR(skill->GetDuration(), 0.55f / 1.1f + 0.1f, 1e-5);
    // A clip length of zero would let the duration check of the empty-reach test hold without a
    // clip, so it is ruled out here.
    EXPECT_GT(hero->GetAnimationDuration("normalAttack"), 0.0f);
}

// Turn for 0.1 s, then the clip; its strike frame fires the bullet, which lands 0.2 s later.
TEST_F(NormalAttackTest, TheBulletLeavesAtTheClipsStrikeFrameAndLandsAfterItsFlight) {
    SuperMan* hero = Hero(6, 3);
    Monster* monster = SpawnMonster("monster_1001", 1001, 6, 5, 100, 10, 5);
    auto skill = Make<SkillNormalAttack>(7);
    MessageLog strikes({MessageType::SKILL_NORMALATK_ATK});
    engine::Animator* animator = hero->GetAnimator();
    ASSERT_NE(animator, nullptr);

    skill->Excute(By(hero));
    // Three frames are still within the 0.1 s turn, so the clip must not have started.
    Frames(3);
    EXPECT_FALSE(animator->IsInState("normalAttack"));
    Seconds(0.1f);
    EXPECT_TRUE(animator->IsInState("normalAttack"));
    EXPECT_EQ(strikes.Count(MessageType::SKILL_NORMALATK_ATK), 0u);
    Seconds(0.25f);
    EXPECT_EQ(strikes.Count(MessageType::SKILL_NORMALATK_ATK), 1u);
    // The strike has been sent but the bullet is in flight: damage belongs to the landing, not to
    // the message.
    EXPECT_EQ(Hp(monster), 100);
    Seconds(0.25f);
    // ceil(1 x 1 x (20 - 5)), never critical with a negative chance.
    EXPECT_EQ(Hp(monster), 85);
    // The landing must not send a second strike, which would fire another bullet.
    EXPECT_EQ(strikes.Count(MessageType::SKILL_NORMALATK_ATK), 1u);
}

// One row of the bullet rule. A critiPer of -1 never crits and 1 always does, which keeps the
// outcome free of chance; combo is added to 1.
struct BulletCase {
    float critiPer;
    int skillBuffLevel;  // of strength 17 (CritiDamage + 0.25 per level), 0 for none
    float combo;
    int expectedLoss;
};

class NormalAttackDamageTest : public SkillTest,
                               public ::testing::WithParamInterface<BulletCase> {};

TEST_P(NormalAttackDamageTest, TheBulletStrikesByTheBulletRuleWithTheSkillsBuffs) {
    const BulletCase c = GetParam();
    SuperMan* hero = Hero(6, 3);
    hero->Attr()->CritiPer = c.critiPer;
    SetCombo(hero, c.combo);
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 100, 10, 5);
    auto skill = Make<SkillNormalAttack>(7);
    if (c.skillBuffLevel > 0) skill->SetBuff(std::make_shared<SkillBuff>(17, c.skillBuffLevel));
    skill->Excute(By(hero));
    // Covers the turn, the clip up to its strike frame and the 0.2 s flight, so the bullet has
    // landed.
    Seconds(0.8f);
    EXPECT_EQ(Hp(monster), 100 - c.expectedLoss);
}

// Base damage is 20 - 5 = 15 and a critical multiplies it by 1.5 plus the buff. Rounding up
// happens once, on the full product: 1.5 x 15 x 1.75 = 39.375 gives 40, whereas rounding 22.5 to
// 23 first would end at 41.
INSTANTIATE_TEST_SUITE_P(Rules, NormalAttackDamageTest,
                         ::testing::Values(BulletCase{-1.0f, 0, 0.0f, 15},  // 20 - 5
                                           BulletCase{1.0f, 0, 0.0f, 23},   // ceil(15 x 1.5)
                                           BulletCase{1.0f, 2, 0.0f, 30},  // ceil(15 x (1.5 + 0.5))
                                           BulletCase{-1.0f, 0, 0.5f, 23},  // ceil(1.5 x 15)
                                           BulletCase{1.0f, 1, 0.5f,
                                                      40}));  // ceil(1.5 x 15 x 1.75)

TEST_F(NormalAttackTest, StartChainsRunAtTheStrikeAndEndChainsWhenTheBulletLands) {
    SuperMan* hero = Hero(6, 3);
    Monster* near = SpawnMonster("monster_1001", 1001, 5, 3, 100);
    Monster* other = SpawnMonster("monster_1001", 1001, 4, 3, 100);
    auto skill = Make<SkillNormalAttack>(7);
    auto start = std::make_shared<RecordingStartChain>(10, 1);
    auto end = std::make_shared<RecordingChain>(19, 1);
    skill->SetChain(start);
    skill->SetChain(end);

    skill->Excute(By(hero));
    Seconds(0.2f);
    EXPECT_TRUE(start->runs.empty());
    Seconds(0.2f);  // past the clip's strike frame
    ASSERT_EQ(start->runs.size(), 1u);
    const ChainParam& param = start->runs[0];
    EXPECT_EQ(param.Attacker.Get(), &hero->gameObject());
    EXPECT_EQ(param.Target.Get(), Node(near));
    EXPECT_EQ(Objects(param.Targets), (std::vector<engine::GameObject*>{Node(near), Node(other)}));
    // Both chains are handed to the start chain, not just those of its own kind; the count was
    // taken before the recorder cleared its copy of the list.
    EXPECT_EQ(start->chainCounts[0], 2u);
    EXPECT_TRUE(end->runs.empty());

    Seconds(0.25f);
    ASSERT_EQ(end->runs.size(), 1u);
    // Targets named both monsters at the strike, but the bullet lands on the nearest one only, so
    // the end chain runs once.
    EXPECT_EQ(end->runs[0].Target.Get(), Node(near));
    EXPECT_EQ(end->runs[0].Damage, 20);
    EXPECT_EQ(start->runs.size(), 1u);
}

TEST_F(NormalAttackTest, AStrikeWithoutARememberedTargetDoesNothing) {
    Hero(6, 3);
    auto skill = Make<SkillNormalAttack>(7);
    auto start = std::make_shared<RecordingStartChain>(10, 1);
    skill->SetChain(start);
    // Excute was not called, so there is no target for this strike, and the start chain must not
    // run with an empty one.
    Raise(MessageType::SKILL_NORMALATK_ATK);
    EXPECT_TRUE(start->runs.empty());
}

TEST_F(NormalAttackTest, ARecordWithoutAnAttackRangeIsLoggedAndSkipped) {
    UseAttackRange(7, "");
    SuperMan* hero = Hero(6, 3);
    // Directly above the hero, where the shipped reach would make it the target; a null target
    // therefore comes from the record and not from an empty board.
    SpawnMonster("monster_1001", 1001, 5, 3);
    auto skill = Make<SkillNormalAttack>(7);
    // Created after the skill and before Excute, so the warning it captures is the one Excute
    // writes.
    engine::LogCapture logs;
    skill->Excute(By(hero));
    EXPECT_EQ(skill->Target(), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "strength 7 has no attack range"));
}

TEST_F(NormalAttackTest, ReleasedItNoLongerHearsItsStrike) {
    SuperMan* hero = Hero(6, 3);
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 100);
    auto skill = Make<SkillNormalAttack>(7);
    skill->Excute(By(hero));
    // Release comes while the attack is still under way and has to forget both the target and the
    // enemy list. The fixture releases the skill again at teardown, so OnRelease must bear a
    // second call.
    skill->OnRelease();
    EXPECT_EQ(skill->Target(), nullptr);
    EXPECT_TRUE(skill->AtkEnemys().empty());
    Raise(MessageType::SKILL_NORMALATK_ATK);
    // Long enough for the clip to pass its strike frame as well, so neither the raised message nor
    // the clip's own may cause damage.
    Seconds(0.8f);
    EXPECT_EQ(Hp(monster), 100);
}

}  // namespace
}  // namespace Tezmo::SkillTesting

/*
 * Checks the whirlwind from its choice of cells to the damage it deals. Excute fixes the list of
 * cells around the hero, and nothing is hurt until the strike message arrives from the clip or
 * from Raise. The strike then hits what lies on top of those cells, using one critical roll for
 * the whole release, and runs the hooks of the attached chains afterwards. Chains, roll source,
 * combo and buffs are therefore set up before Excute in these tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/role/Skill/SkillWhirlwind.h"
#include "game/skill/SkillFixture.h"
#include "game/system/GrowupSystem.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::SkillTesting {
namespace {

using WhirlwindTest = SkillTest;

// Builds the expected targets in the order given. The vectors are compared element by element, so
// the order of the pairs is part of the check. Every pair must name a cell on the board, as the
// lattice pointer is used unchecked.
std::vector<engine::GameObject*> Cells(const CheckerBoard& board,
                                       const std::vector<std::pair<int, int>>& at) {
    std::vector<engine::GameObject*> cells;
    for (const auto& [row, col] : at)
        cells.push_back(&board.GetLattice(row, col)->gameObject());
    return cells;
}

// The targets are cells, not the things standing on them, and the hero's own cell (5, 3) is among
// them.
TEST_F(WhirlwindTest, CoversTheNineCellsAroundTheHeroRowByRow) {
    SuperMan* hero = Hero(5, 3);
    auto skill = Make<SkillWhirlwind>(14);
    skill->Excute(By(hero));
    EXPECT_EQ(
        Objects(skill->Targets()),
        Cells(board(), {{4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3}, {5, 4}, {6, 2}, {6, 3}, {6, 4}}));
}

// Around (0, 0) five of the nine cells would have a row or column of -1. They are left out, and
// the other four keep their order.
TEST_F(WhirlwindTest, InTheCornerItCoversFourCells) {
    SuperMan* hero = Hero(0, 0);
    auto skill = Make<SkillWhirlwind>(14);
    skill->Excute(By(hero));
    EXPECT_EQ(Objects(skill->Targets()), Cells(board(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

// A duration of 0 lets the hero's run go on to the next skill without waiting for this clip, which
// is why the sequence tests have the missile start one frame later.
TEST_F(WhirlwindTest, TheHeroDoesNotWaitForIt) {
    SuperMan* hero = Hero(5, 3);
    auto skill = Make<SkillWhirlwind>(14);
    skill->Excute(By(hero));
    EXPECT_FLOAT_EQ(skill->GetDuration(), 0.0f);
}

// Uses the real clip instead of Raise. The hero stands on (5, 3), so rows 4 to 6 are in reach: the
// monster on (4, 3) is hit and the one on (2, 3) is not.
TEST_F(WhirlwindTest, TheClipsStrikeFrameLandsTheBlowsAndBreaksTheBricksAround) {
    SuperMan* hero = Hero(5, 3);
    Monster* monster = SpawnMonster("monster_1001", 1001, 4, 3, 100, 10, 4);
    Monster* outside = SpawnMonster("monster_1001", 1001, 2, 3, 100);
    // The bricks are remembered before the strike, because Peek afterwards would return whatever
    // is on top by then. The checks below ask for these very objects.
    std::vector<engine::GameObject*> bricks;
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{4, 2}, {6, 4}})
        bricks.push_back(board().GetLattice(row, col)->Peek());
    ASSERT_NE(bricks[0]->GetComponent<Piece>(), nullptr);
    auto skill = Make<SkillWhirlwind>(14);
    MessageLog strikes({MessageType::SKILL_WHIRLWIND_ATK});

    skill->Excute(By(hero));
    // Excute alone does no damage, so the loss found after the two frames belongs to the strike.
    EXPECT_EQ(Hp(monster), 100);
    Frames(2);
    EXPECT_TRUE(hero->GetAnimator()->IsInState("specialAttack01"));
    EXPECT_EQ(strikes.Count(MessageType::SKILL_WHIRLWIND_ATK), 1u);
    // ceil(1 x (20 - 4) x S), S = 0.5 + 0.25 x 1; never critical with a negative chance.
    EXPECT_EQ(Hp(monster), 88);
    EXPECT_EQ(Hp(outside), 100);
    EXPECT_FALSE(board().GetLattice(4, 2)->Contains(bricks[0]));
    EXPECT_FALSE(board().GetLattice(6, 4)->Contains(bricks[1]));
    // The hero's cell is a target too, but the strike must neither remove him nor cost him Hp.
    EXPECT_TRUE(board().GetLattice(5, 3)->Contains(&hero->gameObject()));
    EXPECT_EQ(hero->Attr()->Hp, 100);
}

// The loss is ceil(K x (20 - armour) x S), times 1.5 inside the ceil on a critical hit, with K = 1
// + combo and S = 0.5 + 0.25 x level. A roll is critical when it is not above critiPer x 100, so a
// critiPer of -1 rules it out even for a roll of 0.
struct WhirlwindCase {
    float critiPer;
    int roll;
    int level;
    float combo;
    bool withBreakArmor;  // strength 16 at level 1: S = 0.25
    int armor;
    int expectedLoss;
};

class WhirlwindDamageTest : public SkillTest,
                            public ::testing::WithParamInterface<WhirlwindCase> {};

TEST_P(WhirlwindDamageTest, StrikesByTheWhirlwindRule) {
    const WhirlwindCase c = GetParam();
    SuperMan* hero = Hero(5, 3);
    hero->Attr()->CritiPer = c.critiPer;
    SetCombo(hero, c.combo);
    Monster* monster = SpawnMonster("monster_1001", 1001, 6, 4, 100, 10, c.armor);
    auto skill = Make<SkillWhirlwind>(14, c.level);
    if (c.withBreakArmor) skill->SetChain(std::make_shared<PlainChain>(16, 1));
    // The ScriptedRoll is a temporary that is gone after this line, so the source it returns must
    // not refer back into it.
    skill->SetRollSource(ScriptedRoll{{c.roll}}.Source());
    skill->Excute(By(hero));
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    EXPECT_EQ(Hp(monster), 100 - c.expectedLoss);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WhirlwindDamageTest,
    ::testing::Values(
        // S(1) = 0.75: ceil(16 x 0.75) = 12, critical ceil(16 x 1.5 x 0.75) = 18.
        WhirlwindCase{0.0f, 1, 1, 0.0f, false, 4, 12},
        WhirlwindCase{0.0f, 0, 1, 0.0f, false, 4, 18},  // a chance of 0 still hits on 0
        // The release's test is the snapshot form: 25 <= 25.5 but not 26.
        WhirlwindCase{0.255f, 25, 1, 0.0f, false, 4, 18},
        WhirlwindCase{0.255f, 26, 1, 0.0f, false, 4, 12},
        // S(3) = 1.25: ceil(16 x 1.25) = 20.
        WhirlwindCase{-1.0f, 0, 3, 0.0f, false, 4, 20},
        // K = 1.5: ceil(1.5 x 16 x 0.75) = 18.
        WhirlwindCase{-1.0f, 0, 1, 0.5f, false, 4, 18},
        // Armour 10 broken by 0.25 leaves ceil(7.5) = 8: ceil(12 x 0.75) = 9.
        WhirlwindCase{-1.0f, 0, 1, 0.0f, true, 10, 9},
        WhirlwindCase{-1.0f, 0, 1, 0.0f, false, 10, 8}));

// All three monsters stand within the nine cells. If each target drew for itself, the second would
// get 90, which is above 50, and lose 15 instead of 23.
TEST_F(WhirlwindTest, OneRollDecidesForEveryTargetOfTheRelease) {
    SuperMan* hero = Hero(5, 3);
    hero->Attr()->CritiPer = 0.5f;
    std::vector<Monster*> monsters;
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{4, 2}, {4, 4}, {6, 3}})
        monsters.push_back(SpawnMonster("monster_1001", 1001, row, col, 100));
    auto skill = Make<SkillWhirlwind>(14);
    auto chain = std::make_shared<RecordingChain>(19, 1);
    skill->SetChain(chain);
    // The first draw is critical (10 <= 50), any further one would not be.
    const ScriptedRoll roll{{10, 90}};
    skill->SetRollSource(roll.Source());
    skill->Excute(By(hero));
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    EXPECT_EQ(*roll.draws, 1);
    for (const Monster* monster : monsters)
        EXPECT_EQ(Hp(monster), 100 - 23);  // ceil(20 x 1.5 x 0.75)
    ASSERT_EQ(chain->runs.size(), 1u);
    EXPECT_TRUE(chain->runs[0].IsCriti);
}

// The three chains record different hooks, so together they show that start runs before end and
// that both wait for the strike. No monster is spawned: the hooks run even when there is none to
// hit.
TEST_F(WhirlwindTest, BothChainHooksRunOnceRightAfterTheBlows) {
    SuperMan* hero = Hero(5, 3);
    auto skill = Make<SkillWhirlwind>(14);
    auto start = std::make_shared<RecordingStartChain>(10, 1);
    auto end = std::make_shared<RecordingChain>(19, 1);
    auto both = std::make_shared<TwoHookChain>(13, 1);
    skill->SetChain(start);
    skill->SetChain(end);
    skill->SetChain(both);
    skill->Excute(By(hero));
    EXPECT_TRUE(start->runs.empty());
    EXPECT_TRUE(end->runs.empty());
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    ASSERT_EQ(start->runs.size(), 1u);
    ASSERT_EQ(end->runs.size(), 1u);
    EXPECT_EQ(both->calls, (std::vector<std::string>{"start", "end"}));
    const ChainParam& param = end->runs[0];
    EXPECT_EQ(param.Attacker.Get(), &hero->gameObject());
    // The parameter describes the release as a whole: there is no single target and no damage
    // figure, and the cells are passed in Targets.
    EXPECT_EQ(param.Target.Get(), nullptr);
    EXPECT_EQ(param.Damage, 0);
    EXPECT_FALSE(param.IsCriti);
    EXPECT_EQ(Objects(param.Targets), Objects(skill->Targets()));
    // Each hook also receives the skill's chains, here all three that were attached.
    EXPECT_EQ(end->chainCounts[0], 3u);
}

// The plain object covers cell (4, 3), which comes before the monster's cell (6, 3) in the target
// order. A strike that stopped at it would leave the monster at 100.
TEST_F(WhirlwindTest, ATopThatCannotBeHitIsSkipped) {
    SuperMan* hero = Hero(5, 3);
    Lattice* cell = board().GetLattice(4, 3);
    engine::GameObject* plain = engine::GameObject::Create("no hit");
    cell->Push(plain);
    Monster* monster = SpawnMonster("monster_1001", 1001, 6, 3, 100);
    auto skill = Make<SkillWhirlwind>(14);
    skill->Excute(By(hero));
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    EXPECT_TRUE(cell->Contains(plain));
    EXPECT_EQ(Hp(monster), 85);  // ceil(20 x 0.75)
}

// The strength system of the hero's growth component raises the skill's attributes.
TEST_F(WhirlwindTest, TheHerosBuffTotalsRaiseItsBlows) {
    // The buff is granted before Excute. It raises the attack of 20 to 24, and 24 x 0.75 = 18,
    // where the unbuffed blow takes 15.
    SuperMan* hero = Hero(5, 3);
    auto* growup = hero->gameObject().GetComponent<GrowupSystem>();
    ASSERT_NE(growup, nullptr);
    growup->StrengthSystem()->SetStrengthLv(3, 1);  // Attack + 0.2
    Monster* monster = SpawnMonster("monster_1001", 1001, 6, 3, 100);
    auto skill = Make<SkillWhirlwind>(14);
    skill->Excute(By(hero));
    Raise(MessageType::SKILL_WHIRLWIND_ATK);
    EXPECT_EQ(Hp(monster), 100 - 18);  // ceil(ceil(0.2 x 20 + 20) x 0.75)
}

}  // namespace
}  // namespace Tezmo::SkillTesting

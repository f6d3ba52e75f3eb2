/*
 * Drives a hero on a filled board and checks armour, hits, movement stages, strikes and skill
 * timing. The fixture spawns actors with known attributes and a critical chance of -1, so damage
 * is predictable unless a test changes it. Buff totals and skills come from a strength object
 * shared with the hero, so a test may change them after spawning. Animator triggers are checked
 * before time advances, and effects that take time are checked after running frames or seconds.
 */
#include <gtest/gtest.h>

#include <any>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "game/Piece.h"
#include "game/actors/ActorFixture.h"
#include "game/role/ArmorWidget.h"
#include "game/role/HitInfo.h"
#include "game/sub/DamageWidget.h"

namespace Tezmo::ActorTesting {
namespace {

class HeroTest : public ActorTest {};

TEST_F(HeroTest, ArmorAddsTheBuffShareAndTheWidgetUntilTheNextHit) {
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 10);
    strength->totals = {{Attribute::Armor, 0.25f}};
    auto* widget = hero->gameObject().AddComponent<ArmorWidget>();
    widget->Armor = 7;
    // One use: the next hit takes the widget's 7 armour away again.
    widget->SetTimes(1);
    EXPECT_EQ(hero->GetArmor(), 20);  // 10 + ceil(2.5) + 7

    MessageLog log({MessageType::LOCAL_ATTR_UPDATE, MessageType::LOCAL_HP_UPDATE});
    hero->Hit(DamageInfo(nullptr, 12, false));
    // Hit takes its damage as given, 100 - 12 = 88, although armour stands at 20. Armour is
    // already accounted for by the attacker.
    EXPECT_EQ(hero->Attr()->Hp, 88);
    ASSERT_EQ(log.Count(MessageType::LOCAL_ATTR_UPDATE), 1u);
    const MessageData update = log.Of(MessageType::LOCAL_ATTR_UPDATE)[0];
    EXPECT_EQ(std::any_cast<Attribute>(update[0]), Attribute::Armor);
    // The message carries the change, not the new total: the lost 7 as a negative number.
    EXPECT_FLOAT_EQ(std::any_cast<float>(update[1]), -7.0f);
    EXPECT_FALSE(std::any_cast<bool>(update[2]));
    ASSERT_EQ(log.Count(MessageType::LOCAL_HP_UPDATE), 1u);
    EXPECT_EQ(std::any_cast<int>(log.Of(MessageType::LOCAL_HP_UPDATE)[0][0]), 88);
    // The widget is looked up only after a frame, which gives its removal time to finish. Armour
    // then falls to 10 + 3 = 13.
    Frame();
    EXPECT_EQ(hero->GetComponent<ArmorWidget>(), nullptr);
    EXPECT_EQ(hero->GetArmor(), 13);
}

TEST_F(HeroTest, HitClampsNegativeDamageAndShowsIt) {
    SuperMan* hero = SpawnHero(5, 3, 100);
    MessageLog log({MessageType::LOCAL_DAMAGE_DISPLAY});
    hero->Hit(DamageInfo(nullptr, -3, true));
    EXPECT_EQ(hero->Attr()->Hp, 100);
    EXPECT_TRUE(hero->GetAnimator()->IsTriggerSet("hit"));
    // The number is shown with a delay, so the test waits slightly more than one interval.
    Seconds(DamageWidget::kInterval + 0.05f);
    ASSERT_EQ(log.Count(MessageType::LOCAL_DAMAGE_DISPLAY), 1u);
    const auto shown = std::any_cast<HitInfo>(log.Of(MessageType::LOCAL_DAMAGE_DISPLAY)[0][0]);
    EXPECT_EQ(shown.Damage, 0);
    // The critical mark survives even though the damage was clamped to zero.
    EXPECT_TRUE(shown.IsCriti);
}

TEST_F(HeroTest, ThreeStepPathStabsThenFinishes) {
    SuperMan* hero = SpawnHero(5, 3);
    engine::Animator* animator = hero->GetAnimator();
    engine::GameObject* stab = hero->StabNode();
    ASSERT_NE(stab, nullptr);
    EXPECT_FALSE(stab->activeSelf());

    // The stage must be set before Move, which picks the animation from it.
    hero->SetAtkStage(SuperMan::kStabStage);
    hero->Move(board().GetLattice(4, 3)->transform().position());
    EXPECT_TRUE(animator->GetBool("attack4"));
    EXPECT_TRUE(stab->activeSelf());
    // The bool is set at once, but the animator needs frames to change its clip.
    Frames(2);
    EXPECT_EQ(animator->GetCurrentClipName(), "attack4");

    // A second step in the same stage must keep the stab going instead of restarting or ending it.
    hero->Move(board().GetLattice(3, 3)->transform().position());
    EXPECT_TRUE(animator->GetBool("attack4"));
    EXPECT_TRUE(stab->activeSelf());
    Frames(2);

    hero->SetAtkStage(SuperMan::kLastStage);
    hero->Move(board().GetLattice(2, 3)->transform().position());
    EXPECT_TRUE(animator->IsTriggerSet("attack10"));
    EXPECT_FALSE(animator->GetBool("attack4"));
    EXPECT_FALSE(stab->activeSelf());
    // The last move lasts as long as its clip, so the final position is valid only after that
    // time.
    Seconds(hero->GetAnimationDuration("attack10"));
    const engine::Vector3 end = board().GetLattice(2, 3)->transform().position();
    EXPECT_NEAR(hero->transform().position().y, end.y, 1e-4f);
}

TEST_F(HeroTest, RetreatHidesTheStabAndStepsBack) {
    SuperMan* hero = SpawnHero(5, 3);
    hero->SetAtkStage(SuperMan::kStabStage);
    hero->Move(board().GetLattice(4, 3)->transform().position());
    const engine::Vector3 back = board().GetLattice(5, 3)->transform().position();
    // Called while the forward move is still under way. The retreat has to win, or the hero would
    // end up on row 4.
    hero->Retreat(back);
    EXPECT_FALSE(hero->StabNode()->activeSelf());
    EXPECT_TRUE(hero->GetAnimator()->IsTriggerSet("back"));
    Seconds(hero->GetAnimationDuration("back") + 0.05f);
    EXPECT_NEAR(hero->transform().position().y, back.y, 1e-4f);
}

TEST_F(HeroTest, IdleAndHoldSetTheirBools) {
    SuperMan* hero = SpawnHero(5, 3);
    hero->Hold(true);
    EXPECT_TRUE(hero->GetAnimator()->GetBool("hold"));
    // Idle must clear a hold as well as a running stab.
    hero->Idle();
    EXPECT_FALSE(hero->GetAnimator()->GetBool("hold"));
    EXPECT_FALSE(hero->GetAnimator()->GetBool("attack4"));
    hero->Dead();
    EXPECT_TRUE(hero->GetAnimator()->IsTriggerSet("dead"));
}

struct StrikeCase {
    float combo;
    // -1 rules a critical strike out and 1 makes it certain, so no case depends on chance.
    float critiPer;
    int expectedLoss;
};

TEST_F(HeroTest, StrikeFollowsTheHeroRule) {
    // Atk 20 with an Attack total of 0.25 against armour 5: 20, critical 30; combo 5: 30, 45.
    const StrikeCase cases[] = {
        {0.0f, -1.0f, 20}, {0.0f, 1.0f, 30}, {0.5f, -1.0f, 30}, {0.5f, 1.0f, 45}};
    for (const StrikeCase& c : cases) {
        SuperMan* hero = SpawnHero(8, 3, 100, 20);
        hero->Attr()->CritiPer = c.critiPer;
        // The hero template carries its own combo component; this case fixes the factor.
        while (auto* combo = hero->GetComponent<IComboFactor>())
            engine::GameObject::DestroyImmediate(dynamic_cast<engine::Component*>(combo));
        // Added after the loop above, which would otherwise remove it too.
        hero->gameObject().AddComponent<FixedCombo>()->value = c.combo;
        strength->totals = {{Attribute::Attack, 0.25f}};
        Monster* monster = SpawnMonster("monster_1001", 1001, 7, 3, 100, 10, 5);
        // Attack is 20 + 5 = 25, less 5 armour gives 20. The combo and critical factors then
        // multiply that: 20 * 1.5 * 1.5 = 45. Applying them before armour would give other
        // numbers.
        hero->Attack(&monster->gameObject());
        EXPECT_EQ(monster->Attr()->Hp, 100 - c.expectedLoss) << "combo " << c.combo;
        // Destroyed immediately so that the next case starts without this pair in its cells.
        engine::GameObject::DestroyImmediate(&hero->gameObject());
        engine::GameObject::DestroyImmediate(&monster->gameObject());
    }
}

TEST_F(HeroTest, StrikeOnABrickBreaksItAndNothingWithoutATarget) {
    SuperMan* hero = SpawnHero(5, 3);
    engine::GameObject* brick = board().GetLattice(4, 3)->Peek();
    ASSERT_NE(brick->GetComponent<Piece>(), nullptr);
    hero->Attack(brick);
    EXPECT_FALSE(board().GetLattice(4, 3)->Contains(brick));
    hero->Attack(nullptr);
    engine::GameObject* plain = engine::GameObject::Create("no hit");
    // Neither a null target nor an object that cannot be hit may cause a crash or hurt the hero.
    hero->Attack(plain);
    EXPECT_EQ(hero->Attr()->Hp, 100);
}

TEST_F(HeroTest, SkillRunFiresEachSkillAfterTheLastOnesWait) {
    SuperMan* hero = SpawnHero(5, 3);
    auto first = std::make_shared<RecordingSkill>(0.5f);
    auto second = std::make_shared<RecordingSkill>(0.2f);
    strength->skills = {first, second};
    const engine::RoutineHandle run = hero->StartRoutine(hero->SkillAtk());
    // Starting the routine runs it up to its first wait, so the first skill fires without a frame
    // passing.
    ASSERT_EQ(first->releasers.size(), 1u);
    EXPECT_EQ(first->releasers[0], &hero->gameObject());
    EXPECT_TRUE(second->releasers.empty());
    // The second skill is due at 0.5 seconds and the run ends at 0.7. The checks fall at 0.45,
    // 0.55 and 0.8, on either side of both moments.
    Seconds(0.45f);
    EXPECT_TRUE(second->releasers.empty());
    Seconds(0.1f);
    EXPECT_EQ(second->releasers.size(), 1u);
    EXPECT_TRUE(run.IsRunning());
    Seconds(0.25f);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(first->releasers.size(), 1u);
}

TEST_F(HeroTest, HeroIsTheStrengthTarget) {
    SuperMan* hero = SpawnHero(5, 3);
    // Found through the interface, as code that does not know the hero's class would do, and it
    // must hand out the same attributes rather than a copy.
    auto* target = hero->gameObject().GetComponent<IStrengthTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetHeroAttr(), hero->Attr());
}

}  // namespace
}  // namespace Tezmo::ActorTesting

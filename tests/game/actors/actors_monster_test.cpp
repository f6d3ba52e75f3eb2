/*
 * Checks how monsters face, move, take hits, attack and die. The first cases call static functions
 * with plain numbers. The later ones spawn a monster on the board, drive it through calls such as
 * Hit, Attack or Turn, let game time pass with Frame, Frames or Seconds, and then read its state.
 * Where messages matter, a MessageLog is opened before the call under test, so its counts cover
 * that call and what follows in time. A death is spread over several stages, and the waits between
 * the checks keep those stages apart.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameEnums.h"
#include "game/actors/ActorFixture.h"
#include "game/role/ArmorWidget.h"
#include "game/role/HitInfo.h"
#include "game/role/IMonsterAttackEnd.h"
#include "game/role/IMonsterWidget.h"
#include "game/sub/DamageWidget.h"
#include "visual/enemy_dead_disslove.h"

namespace Tezmo::ActorTesting {
namespace {

struct FacingCase {
    float yaw;
    Diretion facing;
};

// A yaw that sits exactly on a border belongs to the quarter below it: 45 is still Upper while
// 45.5 is Right, and 315 is still Left. Upper is the one quarter that wraps through zero, taking
// in 316 to 359.9 as well as 0 to 45.
TEST(ActorFacing, YawReadsAsFacingWithTheBoundariesOnTheLowerSide) {
    const FacingCase cases[] = {
        {0.0f, Diretion::Upper},   {45.0f, Diretion::Upper},  {45.5f, Diretion::Right},
        {90.0f, Diretion::Right},  {135.0f, Diretion::Right}, {135.5f, Diretion::Lower},
        {225.0f, Diretion::Lower}, {225.5f, Diretion::Left},  {315.0f, Diretion::Left},
        {316.0f, Diretion::Upper}, {359.9f, Diretion::Upper},
    };
    for (const FacingCase& c : cases)
        EXPECT_EQ(Man::FacingOf(c.yaw), c.facing) << "yaw " << c.yaw;
}

// The result is wrapped into a full turn instead of going negative: a point at (-1, 0) has the
// angle 180, and 90 - 180 = -90 comes back as 270.
TEST(ActorFacing, YawTowardAPointIsNinetyMinusItsAngle) {
    const engine::Vector3 origin{0, 0, 0};
    EXPECT_NEAR(Man::YawToward(origin, {0, 1, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Man::YawToward(origin, {1, 0, 0}), 90.0f, 1e-3f);
    EXPECT_NEAR(Man::YawToward(origin, {0, -1, 0}), 180.0f, 1e-3f);
    EXPECT_NEAR(Man::YawToward(origin, {-1, 0, 0}), 270.0f, 1e-3f);
}

// The wait depends on the id alone, with no monster spawned. Id 1010 gives 0, so a caller has to
// cope with no wait at all.
TEST(ActorDuration, AttackWaitByMonsterId) {
    EXPECT_FLOAT_EQ(Monster::GetDuration(1001), 0.95f);
    EXPECT_FLOAT_EQ(Monster::GetDuration(1002), 1.15f);
    EXPECT_FLOAT_EQ(Monster::GetDuration(1004), 0.65f);
    EXPECT_FLOAT_EQ(Monster::GetDuration(1005), 0.75f);
    EXPECT_FLOAT_EQ(Monster::GetDuration(2001), 1.25f);
    EXPECT_FLOAT_EQ(Monster::GetDuration(1010), 0.0f);
}

class MonsterTest : public ActorTest {};

// Turn takes a point in the world, not a direction, which is why the offset is added to the
// monster's own position. The yaw lands on the root, and the monster's own transform stays at 0,
// so whatever hangs on it outside the root does not swing round.
TEST_F(MonsterTest, TurnsTheRootOnlyAndKeepsTheModelFacingTheCamera) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3);
    ASSERT_NE(monster, nullptr);
    const engine::Vector3 at = monster->transform().position();
    monster->Turn(at + engine::Vector3{-1, 0, 0});
    Seconds(0.3f);
    EXPECT_EQ(monster->GetToward(), Diretion::Left);
    EXPECT_NEAR(monster->Root()->transform().localEulerAngles().y, 270.0f, 0.01f);
    EXPECT_NEAR(monster->transform().localEulerAngles().y, 0.0f, 0.01f);
    engine::GameObject* model = monster->Root()->FindChild("model");
    // The root now stands at 270, so the model has to cancel that turn for its right axis to stay
    // on +x. Without it the flat sprite would be seen edge-on; looking left is shown by flipX
    // instead.
    const engine::Vector3 right = model->transform().right();
    EXPECT_NEAR(right.x, 1.0f, 1e-3f);
    EXPECT_TRUE(model->GetComponent<engine::SpriteRenderer>()->flipX());

    monster->Turn(monster->transform().position() + engine::Vector3{0, -1, 0});
    Seconds(0.3f);
    EXPECT_EQ(monster->GetToward(), Diretion::Lower);
    EXPECT_NEAR(monster->Root()->transform().localEulerAngles().y, 180.0f, 0.01f);
}

// The walk flag is set within Move itself, before any frame runs. It is cleared here by an
// explicit Idle, after the quarter second that is enough to reach the neighbouring cell.
TEST_F(MonsterTest, MoveTweensThereAndSetsWalk) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3);
    const engine::Vector3 to = board().GetLattice(5, 4)->transform().position();
    monster->Move(to);
    EXPECT_TRUE(monster->GetAnimator()->GetBool("walk"));
    Seconds(0.25f);
    EXPECT_NEAR(monster->transform().position().x, to.x, 1e-4f);
    monster->Idle();
    EXPECT_FALSE(monster->GetAnimator()->GetBool("walk"));
}

// Damage of -5 is raised to 0, so it cannot heal. The hit still counts as one: the widget update
// goes out with the unchanged Hp of 10, and the display gets a 0.
TEST_F(MonsterTest, NegativeDamageTakesNothingAndShowsZero) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 10);
    MessageLog log({MessageType::LOCAL_HPWIDGET_UPDATE, MessageType::LOCAL_DAMAGE_DISPLAY});
    monster->Hit(DamageInfo(nullptr, -5, false));
    EXPECT_EQ(monster->Attr()->Hp, 10);
    ASSERT_EQ(log.Count(MessageType::LOCAL_HPWIDGET_UPDATE), 1u);
    const MessageData update = log.Of(MessageType::LOCAL_HPWIDGET_UPDATE)[0];
    EXPECT_EQ(std::any_cast<int>(update[0]), monster->Attr()->OnlyId);
    EXPECT_EQ(std::any_cast<int>(update[1]), 10);
    // The damage number passes through the DamageWidget queue, so it is looked for after one
    // interval, with 0.05 s to spare for frame steps.
    Seconds(DamageWidget::kInterval + 0.05f);
    ASSERT_EQ(log.Count(MessageType::LOCAL_DAMAGE_DISPLAY), 1u);
    const auto shown = std::any_cast<HitInfo>(log.Of(MessageType::LOCAL_DAMAGE_DISPLAY)[0][0]);
    EXPECT_EQ(shown.Damage, 0);
    EXPECT_EQ(shown.Hiter.Get(), &monster->gameObject());
    EXPECT_FALSE(monster->MonsterAttr()->IsDead);
}

// Walks through a whole death. The killing hit marks the monster dead and clears its cell, the end
// of the "hit" clip grants experience, the coin time grants gold, and the end of the effect sends
// the death message and hides the object. Each reward must come once although two hits landed.
TEST_F(MonsterTest, TwoHitsInOneClipMakeOneDeathInOrder) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 10);
    engine::GameObject* node = &monster->gameObject();
    MessageLog log({MessageType::LOCAL_GET_EXP, MessageType::LOCAL_GET_GOLD,
                    MessageType::LOCAL_MONSTER_DEAD, MessageType::LOCAL_HPWIDGET_UPDATE});
    monster->Hit(DamageInfo(nullptr, 6, false));
    EXPECT_TRUE(OnCell(board(), 5, 3, node));
    // Three frames are far shorter than the 0.5 s clip, so the second hit lands while the first
    // one's clip is still playing.
    Frames(3);
    monster->Hit(DamageInfo(nullptr, 6, false));
    // Dead and off the board at the hit; the death itself waits for the "hit" clip.
    EXPECT_TRUE(monster->MonsterAttr()->IsDead);
    // Hp is not held at zero: 10 - 6 = 4, then 4 - 6 = -2. Code that looks for death must not
    // compare with exactly 0.
    EXPECT_EQ(monster->Attr()->Hp, -2);
    EXPECT_FALSE(OnCell(board(), 5, 3, node));
    EXPECT_FALSE(monster->GetComponent<Locator>()->IsEnable());
    EXPECT_FALSE(monster->IsDeathStarted());
    EXPECT_EQ(log.Count(MessageType::LOCAL_GET_EXP), 0u);

    // A hit on the dead monster changes nothing and sends nothing.
    monster->Hit(DamageInfo(nullptr, 6, false));
    EXPECT_EQ(monster->Attr()->Hp, -2);
    EXPECT_EQ(log.Count(MessageType::LOCAL_HPWIDGET_UPDATE), 2u);

    const float hitClip = monster->GetAnimationDuration("hit");
    EXPECT_FLOAT_EQ(hitClip, 0.5f);
    Seconds(hitClip);
    EXPECT_TRUE(monster->IsDeathStarted());
    ASSERT_EQ(log.Count(MessageType::LOCAL_GET_EXP), 1u);
    EXPECT_EQ(std::any_cast<int>(log.Of(MessageType::LOCAL_GET_EXP)[0][0]), 15);
    // Gold must not arrive together with the experience; it follows after kCoinSeconds.
    EXPECT_EQ(log.Count(MessageType::LOCAL_GET_GOLD), 0u);

    Seconds(Monster::kCoinSeconds);
    ASSERT_EQ(log.Count(MessageType::LOCAL_GET_GOLD), 1u);
    const MessageData gold = log.Of(MessageType::LOCAL_GET_GOLD)[0];
    EXPECT_EQ(std::any_cast<int>(gold[0]), 3);
    EXPECT_TRUE(std::any_cast<bool>(gold[1]));

    // kEffectWaitLimit is the longest the death waits for its effect, so this span is enough even
    // if the effect never reports its end.
    Seconds(Monster::kEffectWaitLimit + 1.5f);
    ASSERT_EQ(log.Count(MessageType::LOCAL_MONSTER_DEAD), 1u);
    EXPECT_EQ(std::any_cast<engine::GameObject*>(log.Of(MessageType::LOCAL_MONSTER_DEAD)[0][0]),
              node);
    // The object is switched off, not destroyed, so the pointer carried by the message can still
    // be used here.
    EXPECT_FALSE(node->activeSelf());
    EXPECT_NE(node->GetComponent<enemy_dead_disslove>(), nullptr);
    EXPECT_EQ(log.Count(MessageType::LOCAL_GET_EXP), 1u);
    EXPECT_EQ(log.Count(MessageType::LOCAL_GET_GOLD), 1u);
}

// An inactive effect can't finish playing, so only the time limit can end this wait. The two
// checks stand half a second before and half a second after that limit.
TEST_F(MonsterTest, DeathMessageComesWhenTheEffectNeverPlaysThrough) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3);
    MessageLog log({MessageType::LOCAL_MONSTER_DEAD});
    // An effect that went back to its pool: inactive, its particles stopped at 0.
    engine::GameObject* effect = engine::GameObject::Create("stopped effect");
    effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
    monster->StartRoutine(monster->WaitForEffectAndHide(effect));
    Seconds(Monster::kEffectWaitLimit - 0.5f);
    EXPECT_EQ(log.Count(MessageType::LOCAL_MONSTER_DEAD), 0u);
    Seconds(1.0f);
    EXPECT_EQ(log.Count(MessageType::LOCAL_MONSTER_DEAD), 1u);
}

TEST_F(MonsterTest, DeathMessageComesAtOnceWithoutAnEffect) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3);
    MessageLog log({MessageType::LOCAL_MONSTER_DEAD});
    monster->StartRoutine(monster->WaitForEffectAndHide(nullptr));
    // No frame has run since StartRoutine, so with a null effect the routine must reach the
    // message and the hiding before its first wait.
    EXPECT_EQ(log.Count(MessageType::LOCAL_MONSTER_DEAD), 1u);
    EXPECT_FALSE(monster->gameObject().activeSelf());
}

// The effect system is taken away after the spawn, so the death finds no effect to play. Rewards
// and the death message must not hang on it, or the monster would never be reported dead.
TEST_F(MonsterTest, DeathWithoutEffectPoolsStillGrantsEverything) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 5);
    EffectSystem::Instance().OnRelease();
    EffectSystem::DestroyInstance();
    MessageLog log(
        {MessageType::LOCAL_GET_EXP, MessageType::LOCAL_GET_GOLD, MessageType::LOCAL_MONSTER_DEAD});
    monster->Hit(DamageInfo(nullptr, 50, true));
    Seconds(3.0f);
    EXPECT_EQ(log.Count(MessageType::LOCAL_GET_EXP), 1u);
    EXPECT_EQ(log.Count(MessageType::LOCAL_GET_GOLD), 1u);
    EXPECT_EQ(log.Count(MessageType::LOCAL_MONSTER_DEAD), 1u);
}

// Counts releases. It is both a component, so that it can sit on the monster's object, and an
// IMonsterWidget, the interface through which the monster finds it.
class RecordingWidget : public engine::Component, public IMonsterWidget {
public:
    int released = 0;
    void Release() override { ++released; }
};

class RecordingAI : public engine::Component, public IMonsterAttackEnd {
public:
    int ends = 0;
    void OnAttackEnd() override { ++ends; }
};

// Hp 5 - 4 = 1 leaves the monster alive and the widget untouched; the next hit kills. No time
// passes before the last check, so the release belongs to Hit itself and not to the later death
// stages.
TEST_F(MonsterTest, DeathReleasesTheBoardWidgetsAtTheHit) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 5);
    auto* widget = monster->gameObject().AddComponent<RecordingWidget>();
    monster->Hit(DamageInfo(nullptr, 4, false));
    EXPECT_EQ(widget->released, 0);
    monster->Hit(DamageInfo(nullptr, 4, false));
    EXPECT_EQ(widget->released, 1);
}

TEST_F(MonsterTest, AttackHandsTheTargetsToTheWeaponAndEndsAfterTheClip) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3);
    SuperMan* hero = SpawnHero(5, 4, 100, 20, 0);
    auto* ai = monster->gameObject().AddComponent<RecordingAI>();
    MessageLog log({MessageType::LOCAL_HP_UPDATE});
    monster->Attack({&hero->gameObject()});
    ASSERT_EQ(monster->GetWeapon()->Targets().size(), 1u);
    // The length is read from the clip, so the test keeps step with the animation data.
    const float clip = monster->GetAnimationDuration("attack");
    Seconds(clip);
    EXPECT_EQ(ai->ends, 1);
    // The clip's strike frame fired the fist: 10 attack against 0 armour.
    EXPECT_EQ(hero->Attr()->Hp, 90);
    EXPECT_EQ(log.Count(MessageType::LOCAL_HP_UPDATE), 1u);
}

// While the widget is there, armour is the base 3 plus its 4. SetTimes(1) lets it last for one
// hit, and its removal is checked a frame after that hit.
TEST_F(MonsterTest, ArmorWidgetAddsUntilTheNextHit) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 50, 10, 3);
    auto* widget = monster->gameObject().AddComponent<ArmorWidget>();
    widget->Armor = 4;
    widget->SetTimes(1);
    EXPECT_EQ(monster->GetArmor(), 7);
    monster->Hit(DamageInfo(nullptr, 1, false));
    Frame();
    EXPECT_EQ(monster->GetComponent<ArmorWidget>(), nullptr);
    EXPECT_EQ(monster->GetArmor(), 3);
}

}  // namespace
}  // namespace Tezmo::ActorTesting

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/MessageType.h"
#include "game/Piece.h"
#include "game/actors/ActorFixture.h"
#include "game/role/ManBody.h"
#include "game/role/Weapon/BlashBullet.h"
#include "game/role/Weapon/Bullet.h"
#include "game/role/Weapon/Firepower.h"
#include "game/role/Weapon/Fist.h"
#include "game/role/Weapon/Flamethrower.h"
#include "game/role/Weapon/HeroBullet.h"
#include "game/role/Weapon/PerBullet.h"
#include "third/TzTools.h"

namespace Tezmo::ActorTesting {
namespace {

using Chains = std::vector<std::shared_ptr<IChain>>;

class WeaponTest : public ActorTest {
protected:
    // A bullet component on an object of its own, as a pooled bullet carries one.
    template <class T>
    T* NewBullet() {
        // The bullet is made directly and not taken from a pool, so it carries no state from an
        // earlier shot.
        return engine::GameObject::Create("bullet")->AddComponent<T>();
    }
};

// The null entry in the target list must be passed over without stopping the strike on the others.
// No time passes between the trigger and the checks, because a fist has no flight.
TEST_F(WeaponTest, FistStrikesEveryTargetAtOnceAndFlashes) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 10, 10);
    SuperMan* hero = SpawnHero(5, 4, 100, 20, 2);
    Monster* other = SpawnMonster("monster_1003", 1003, 4, 3, 50, 10, 0);
    monster->GetWeapon()->SetTargets({&hero->gameObject(), &other->gameObject(), nullptr});
    monster->AnimationAttackTrigger();
    EXPECT_EQ(hero->Attr()->Hp, 92);   // 10 - 2 armour
    EXPECT_EQ(other->Attr()->Hp, 40);  // the fist does not ask whose side a target is on
    const auto* body = monster->gameObject().GetComponent<ManBody>();
    engine::GameObject* flash = TzTools::TraverseAllObjects(body->RShoot(), Fist::kFlashName);
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeSelf());
}

TEST_F(WeaponTest, FistCriticalUsesTheHoldersMultiplier) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 5, 3, 10, 10);
    // A chance of 1 makes the hit critical for certain, so the result is fixed: 10 x 1.5 = 15, and
    // 100 - 15 = 85.
    monster->Attr()->CritiPer = 1.0f;
    SuperMan* hero = SpawnHero(5, 4, 100, 20, 0);
    monster->GetWeapon()->SetTargets({&hero->gameObject()});
    monster->AnimationAttackTrigger();
    EXPECT_EQ(hero->Attr()->Hp, 85);
}

TEST_F(WeaponTest, FlamethrowerFiresABulletThatLandsAfterItsFlight) {
    Monster* monster = SpawnMonster("monster_1002", 1002, 5, 1, 10, 9);
    SuperMan* hero = SpawnHero(5, 4, 100, 20, 1);
    monster->GetWeapon()->SetTargets({&hero->gameObject()});
    monster->AnimationAttackTrigger();
    // Nothing is taken at the moment of firing. The loss of 9 - 1 = 8 shows once kFlight has
    // passed.
    EXPECT_EQ(hero->Attr()->Hp, 100);
    Seconds(Flamethrower::kFlight + 0.05f);
    EXPECT_EQ(hero->Attr()->Hp, 92);
}

TEST_F(WeaponTest, FlamethrowerOfAMonsterWithoutAmmoFiresNothing) {
    EXPECT_EQ(Flamethrower::AmmoOf(1001), nullptr);
    EXPECT_NE(Flamethrower::AmmoOf(1004), nullptr);
    EXPECT_NE(Flamethrower::AmmoOf(2001), nullptr);
    Monster* monster = SpawnMonster("monster_1002", 1002, 5, 1, 10, 9);
    // The weapon component still comes from the 1002 template, but ammo is looked up by the
    // holder's id, and 1001 has none. The trigger must then do nothing instead of firing an empty
    // shot.
    monster->Attr()->Id = 1001;
    SuperMan* hero = SpawnHero(5, 4);
    monster->GetWeapon()->SetTargets({&hero->gameObject()});
    monster->AnimationAttackTrigger();
    Seconds(0.5f);
    EXPECT_EQ(hero->Attr()->Hp, 100);
}

TEST_F(WeaponTest, MonsterBulletWhoseTargetLeftTheBoardStrikesNothing) {
    Monster* monster = SpawnMonster("monster_1002", 1002, 5, 1, 10, 9);
    Monster* target = SpawnMonster("monster_1001", 1001, 5, 4, 30, 1);
    monster->GetWeapon()->SetTargets({&target->gameObject()});
    monster->AnimationAttackTrigger();
    // The target leaves the board after the shot but stays alive as an object, so the bullet has
    // to ask about the board on landing; a valid pointer is not enough.
    target->GetComponent<Locator>()->BrokenConnect();
    Seconds(0.5f);
    EXPECT_EQ(target->Attr()->Hp, 30);
}

// In the expected cells X is the row and Y the column.
struct PatternCase {
    Diretion facing;
    std::vector<Coordinate> cells;
};

// Facing Right or Left, an offset is added as (row + X, col + Y), so {0, 1} from (5, 3) gives (5,
// 4). Facing Upper or Lower the two are swapped, giving (6, 3). Opposite facings share one
// pattern; nothing is mirrored.
TEST_F(WeaponTest, BombardmentPatternSwapsTheOffsetsWithTheFacing) {
    const std::vector<Coordinate> range{{0, 1}, {0, 2}};
    const PatternCase cases[] = {
        {Diretion::Right, {{5, 4}, {5, 5}}},
        {Diretion::Left, {{5, 4}, {5, 5}}},
        {Diretion::Upper, {{6, 3}, {7, 3}}},
        {Diretion::Lower, {{6, 3}, {7, 3}}},
    };
    for (const PatternCase& c : cases) {
        const auto cells = Firepower::GetPattern(board(), c.facing, 5, 3, range);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->Row(), c.cells[i].X) << NameOf(c.facing);
            EXPECT_EQ(cells[i]->Col(), c.cells[i].Y) << NameOf(c.facing);
        }
    }
    // Off the board is left out; a repeated offset is bombarded twice.
    const auto edge =
        Firepower::GetPattern(board(), Diretion::Upper, 10, 0, {{0, 1}, {0, -1}, {0, -1}});
    // From (10, 0) facing Upper, {0, 1} asks for row 11 and is dropped, while {0, -1} gives row 9
    // twice. The result can therefore be shorter than the range and may repeat a cell.
    ASSERT_EQ(edge.size(), 2u);
    EXPECT_EQ(edge[0], edge[1]);
    EXPECT_EQ(edge[0]->Row(), 9);
}

// The four offsets cover the four outcomes: a brick that breaks, the hero who is hurt, a monster
// that is spared, and a brick swapped for another during the flight.
TEST_F(WeaponTest, BombardmentBreaksBricksHitsTheHeroAndSparesMonsters) {
    Monster* boss = SpawnMonster("boss_2001", 2001, 6, 2, 400, 20, 5);
    boss->MonsterAttr()->AttackRange = {{-1, 0}, {-2, 0}, {3, 0}, {-1, 1}};
    // Facing Upper (yaw 0): (row + Y, col + X) -> (6, 1), (6, 0), (6, 5), (7, 1).
    SuperMan* hero = SpawnHero(6, 0, 100, 20, 4);
    Monster* ally = SpawnMonster("monster_1001", 1001, 6, 5, 30, 1);
    engine::GameObject* brick = board().GetLattice(6, 1)->Peek();
    engine::GameObject* laterBrick = board().GetLattice(7, 1)->Peek();
    ASSERT_NE(brick->GetComponent<Piece>(), nullptr);
    boss->AnimationAttackTrigger();
    // A brick that is replaced in flight is not what the drop aimed at.
    board().GetLattice(7, 1)->Pop();
    board().ElementSys()->ReturnObject(laterBrick);
    // The stranger carries a Piece as well, so looking for that component on landing would break
    // it. The drop has to remember the very object it aimed at.
    engine::GameObject* stranger = engine::GameObject::Create("stranger");
    stranger->AddComponent<Piece>();
    board().GetLattice(7, 1)->Push(stranger);
    Seconds(Firepower::kFlight + 0.05f);
    EXPECT_FALSE(board().GetLattice(6, 1)->Contains(brick));
    EXPECT_EQ(hero->Attr()->Hp, 84);  // 20 - 4
    EXPECT_EQ(ally->Attr()->Hp, 30);
    EXPECT_TRUE(board().GetLattice(7, 1)->Contains(stranger));
}

// The choice follows list order, not rank: chain 13 means Blast and 12 means Catapult, whichever
// comes first. Other ids, such as 9, and an empty list fall back to Normal.
TEST_F(WeaponTest, HeroBulletChoiceTakesTheFirstCatapultOrBlastChain) {
    const Chains blastFirst{std::make_shared<RecordingChain>(13, 1),
                            std::make_shared<RecordingChain>(12, 1)};
    const Chains catapultFirst{std::make_shared<RecordingChain>(12, 1),
                               std::make_shared<RecordingChain>(13, 1)};
    const Chains farOnly{std::make_shared<PlainChain>(9, 1)};
    EXPECT_EQ(HeroBullet::Choose(blastFirst), HeroBullet::Kind::Blast);
    EXPECT_EQ(HeroBullet::Choose(catapultFirst), HeroBullet::Kind::Catapult);
    EXPECT_EQ(HeroBullet::Choose(farOnly), HeroBullet::Kind::Normal);
    EXPECT_EQ(HeroBullet::Choose({}), HeroBullet::Kind::Normal);
    Bullet* blast = HeroBullet::Take(blastFirst);
    ASSERT_NE(blast, nullptr);
    EXPECT_NE(dynamic_cast<BlashBullet*>(blast), nullptr);
    Bullet* normal = HeroBullet::Take(farOnly);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(dynamic_cast<BlashBullet*>(normal), nullptr);
}

TEST_F(WeaponTest, BulletSnapshotsTheAttackerAndAppliesSkillBuffsOnly) {
    SuperMan* hero = SpawnHero(9, 3, 100, 20, 3);
    Monster* target = SpawnMonster("monster_1001", 1001, 8, 3);
    // The bonus is in place before SetAttr, yet the snapshot still reads 20; it is SetBuffs that
    // brings it in.
    strength->totals = {{Attribute::Attack, 0.5f}};
    auto* bullet = NewBullet<Bullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
    EXPECT_EQ(bullet->Attr().Atk, 20);
    EXPECT_EQ(bullet->Attr().Armor, 3);
    EXPECT_EQ(bullet->Attr().Camp, 0);
    // A null list and an empty one differ: null leaves the snapshot alone, while an empty list
    // still applies the strength totals.
    bullet->SetBuffs(nullptr);
    EXPECT_EQ(bullet->Attr().Atk, 20);
    const std::vector<std::shared_ptr<IBuff>> none;
    bullet->SetBuffs(&none);
    EXPECT_EQ(bullet->Attr().Atk, 30);  // ceil(0.5 x 20 + 20)
}

struct BulletCase {
    int targetRow;
    int expectedLoss;
};

// Beyond the neighbouring cells the damage grows by the factor 1 + S, here 20 x 1.5 = 30. Both
// targets stand one column to the side, so the row alone decides between the cases.
TEST_F(WeaponTest, BulletHitFollowsTheRuleWithTheFarTargetFactor) {
    // Atk 20 against armour 0, extra damage S = 0.5 (chain 9 at level 1): a neighbour (also
    // diagonal) takes 20, a monster two rows away 30.
    const BulletCase cases[] = {{8, 20}, {7, 30}};
    for (const BulletCase& c : cases) {
        SuperMan* hero = SpawnHero(9, 3, 100, 20);
        Monster* target = SpawnMonster("monster_1001", 1001, c.targetRow, 4, 100, 1, 0);
        auto end = std::make_shared<RecordingChain>(18, 1);
        auto* bullet = NewBullet<Bullet>();
        bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
        // The second chain does not change the damage; it records what Attack passes on, which
        // must equal the Hp taken.
        bullet->SetChain({std::make_shared<PlainChain>(9, 1), end});
        bullet->Attack();
        EXPECT_EQ(target->Attr()->Hp, 100 - c.expectedLoss) << "row " << c.targetRow;
        ASSERT_EQ(end->runs.size(), 1u);
        EXPECT_EQ(end->runs[0].Damage, c.expectedLoss);
        EXPECT_EQ(end->runs[0].Coordinate, Coordinate(c.targetRow, 4));
        EXPECT_EQ(end->runs[0].Target.Get(), &target->gameObject());
        EXPECT_EQ(end->runs[0].Attr.Atk, 20);
        // Both actors are removed at once, since the next case spawns its hero on the same cell.
        engine::GameObject::DestroyImmediate(&hero->gameObject());
        engine::GameObject::DestroyImmediate(&target->gameObject());
    }
}

// The number is worked out against the target's armour, 20 - 4 = 16, but the bullet takes no Hp
// itself; the chain receives it instead. Even with a critical chance of 1 the run is not marked
// critical.
TEST_F(WeaponTest, BlastBulletHandsItsNumberToTheChainsOnly) {
    SuperMan* hero = SpawnHero(9, 3, 100, 20);
    hero->Attr()->CritiPer = 1.0f;
    Monster* target = SpawnMonster("monster_1001", 1001, 8, 3, 100, 1, 4);
    auto blast = std::make_shared<RecordingChain>(13, 1);
    auto* bullet = NewBullet<BlashBullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
    bullet->SetChain({blast});
    bullet->Attack();
    EXPECT_EQ(target->Attr()->Hp, 100);
    ASSERT_EQ(blast->runs.size(), 1u);
    EXPECT_EQ(blast->runs[0].Damage, 16);
    EXPECT_FALSE(blast->runs[0].IsCriti);
}

// The damage is set from outside, so neither the hero's attack nor the armour of 50 counts: 0.35 x
// 40 = 14, and 100 - 14 = 86. The critical flag is passed through to the chain as given.
TEST_F(WeaponTest, FixedBulletStrikesForItsShareOfTheGivenDamage) {
    SuperMan* hero = SpawnHero(9, 3);
    Monster* target = SpawnMonster("monster_1001", 1001, 2, 3, 100, 1, 50);
    // This bullet is of level 2, so the recorder uses id 18, which has no inherit limit; one with
    // id 12 would not be run.
    auto end = std::make_shared<RecordingChain>(18, 1);
    auto* bullet = NewBullet<PerBullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 2);
    bullet->SetDamage(40, true, 0.35f);
    bullet->SetChain({end});
    bullet->Attack();
    EXPECT_EQ(target->Attr()->Hp, 86);  // ceil(0.35 x 40), armour plays no part
    ASSERT_EQ(end->runs.size(), 1u);
    EXPECT_EQ(end->runs[0].Damage, 14);
    EXPECT_TRUE(end->runs[0].IsCriti);
}

// A pooled bullet is taken again for a new shot: it runs none of the last shot's chains.
TEST_F(WeaponTest, ABulletTakenForANewShotStartsWithNoChains) {
    SuperMan* hero = SpawnHero(9, 3);
    Monster* target = SpawnMonster("monster_1001", 1001, 2, 3, 100, 1, 50);
    auto end = std::make_shared<RecordingChain>(18, 1);
    auto* bullet = NewBullet<PerBullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 2);
    bullet->SetChain({end});
    ASSERT_EQ(bullet->Chains().size(), 1u);
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 2);
    bullet->SetDamage(40, true, 0.35f);
    EXPECT_TRUE(bullet->Chains().empty());
    bullet->Attack();
    EXPECT_TRUE(end->runs.empty());
}

struct GenerationCase {
    int level;
    int chainId;  // 12 has InheritLimit 1, 18 has 0
    bool runs;
};

// The last argument of SetAttr is the bullet's generation. A first generation bullet runs both
// chains, while a second one skips chain 12, which keeps a bullet made by a chain from setting off
// that same chain again.
TEST_F(WeaponTest, SecondGenerationBulletsRunOnlyChainsWithoutInheritLimit) {
    const GenerationCase cases[] = {{1, 12, true}, {1, 18, true}, {2, 12, false}, {2, 18, true}};
    for (const GenerationCase& c : cases) {
        SuperMan* hero = SpawnHero(9, 3);
        Monster* target = SpawnMonster("monster_1001", 1001, 2, 3, 100);
        auto chain = std::make_shared<RecordingChain>(c.chainId, 1);
        auto* bullet = NewBullet<PerBullet>();
        bullet->SetAttr(&hero->gameObject(), &target->gameObject(), c.level);
        bullet->SetDamage(1, false, 1.0f);
        bullet->SetChain({chain});
        bullet->Attack();
        EXPECT_EQ(chain->runs.size(), c.runs ? 1u : 0u)
            << "level " << c.level << " chain " << c.chainId;
        engine::GameObject::DestroyImmediate(&hero->gameObject());
        engine::GameObject::DestroyImmediate(&target->gameObject());
    }
}

TEST_F(WeaponTest, BulletWhoseTargetDiedInFlightStrikesNothingAndRunsNoChain) {
    SuperMan* hero = SpawnHero(9, 3);
    Monster* target = SpawnMonster("monster_1001", 1001, 2, 3, 10);
    auto chain = std::make_shared<RecordingChain>(18, 1);
    auto* bullet = NewBullet<Bullet>();
    bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
    bullet->SetChain({chain});
    // Exactly the 10 Hp the target has, so it is dead before the bullet arrives, though its object
    // still exists.
    target->Hit(DamageInfo(nullptr, 10, false));
    // Opened after the killing hit, so that hit's own widget update isn't counted against the
    // bullet.
    MessageLog log({MessageType::LOCAL_HPWIDGET_UPDATE});
    bullet->Attack();
    EXPECT_EQ(log.Count(MessageType::LOCAL_HPWIDGET_UPDATE), 0u);
    EXPECT_TRUE(chain->runs.empty());
}

// When an id occurs twice, the later entry wins: the level 2 chain is returned and not the level
// 1. An id that isn't in the list gives nullptr, so callers have to check.
TEST_F(WeaponTest, GetChainFindsTheLastOfAnId) {
    auto first = std::make_shared<PlainChain>(9, 1);
    auto second = std::make_shared<PlainChain>(9, 2);
    auto* bullet = NewBullet<Bullet>();
    bullet->SetChain({first, std::make_shared<PlainChain>(16, 1), second});
    EXPECT_EQ(bullet->GetChain(9), second.get());
    EXPECT_EQ(bullet->GetChain(12), nullptr);
}

}  // namespace
}  // namespace Tezmo::ActorTesting

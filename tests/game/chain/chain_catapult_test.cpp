/*
 * Checks what a landed bullet's bounce does: after the blow, CatapultChain sends weaker bullets
 * from the monster that was hit to other monsters. The tests skip the first bullet and pass
 * EndChain a hand-built ChainParam, so the origin's health shows only what the bounces do to it.
 * They look at the PerBullets in flight first, then let time run and read the health left. That
 * order matters, because the launch values are read from bullets still on their way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/chain/ChainFixture.h"
#include "game/role/Skill/CatapultChain.h"
#include "game/role/Weapon/PerBullet.h"

namespace Tezmo::ChainTesting {
namespace {

class CatapultChainTest : public ChainTest {
protected:
    // What a bullet hands over when it lands on `target` with a blow of `damage`.
    static ChainParam Landing(SuperMan* hero, Monster* target, int damage, bool isCriti) {
        ChainParam param;
        param.Attacker = &hero->gameObject();
        param.Target = &target->gameObject();
        param.Targets = {&target->gameObject()};
        param.Damage = damage;
        param.IsCriti = isCriti;
        return param;
    }

    // Counts bounce bullets in the whole world, whatever their target, so a stray shot at an
    // unexpected object shows up too.
    static size_t AllBounces() {
        return engine::World::Instance().FindObjectsOfType<PerBullet>().size();
    }
};

// Three bounces are asked for but two other monsters stand on the board, so two bullets leave: no
// monster gets a second one and none returns to the origin.
TEST_F(CatapultChainTest, MoreBouncesThanMonstersFiresOneAtEachOtherMonster) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* origin = Grunt(2, 3);
    Monster* left = Grunt(4, 1);
    Monster* right = Grunt(4, 5);
    ChainParam param = Landing(hero, origin, 40, true);
    MakeChain<CatapultChain>(12, 3)->EndChain(param);

    EXPECT_TRUE(BulletsAt<PerBullet>(&origin->gameObject()).empty());
    const engine::Vector3 from = origin->transform().position();
    for (Monster* other : {left, right}) {
        const std::vector<PerBullet*> shots = BulletsAt<PerBullet>(&other->gameObject());
        ASSERT_EQ(shots.size(), 1u);
        const PerBullet& shot = *shots[0];
        EXPECT_EQ(shot.Level(), 2);
        EXPECT_EQ(shot._damage, 40);
        EXPECT_TRUE(shot._isCriti);
        EXPECT_FLOAT_EQ(shot._per, 0.35f);
        EXPECT_TRUE(shot.Chains().empty());
        EXPECT_EQ(shot.Attaker(), &hero->gameObject());
        const engine::Vector3 start = shot.transform().position();
        EXPECT_FLOAT_EQ(start.x, from.x);
        EXPECT_FLOAT_EQ(start.y, from.y);
        EXPECT_FLOAT_EQ(start.z, 2.0f);
    }
    // The two waits straddle the landing: 0.1 s before kFlight the health is still full, 0.1 s
    // after it the damage is in.
    Seconds(CatapultChain::kFlight - 0.1f);
    EXPECT_EQ(HpOf(left), 100);
    Seconds(0.2f);
    EXPECT_EQ(HpOf(left), 86);  // ceil(0.35 x 40)
    EXPECT_EQ(HpOf(right), 86);
    EXPECT_EQ(HpOf(origin), 100);
}

TEST_F(CatapultChainTest, OneBounceGoesToOneOfTheOthersAtRandom) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* origin = Grunt(2, 3);
    Monster* left = Grunt(4, 1);
    Monster* right = Grunt(4, 5);
    ChainParam param = Landing(hero, origin, 10, false);
    MakeChain<CatapultChain>(12, 1)->EndChain(param);
    EXPECT_TRUE(BulletsAt<PerBullet>(&origin->gameObject()).empty());
    // The pick is random, so the test adds up both monsters and never names the one that was hit.
    EXPECT_EQ(BulletsAt<PerBullet>(&left->gameObject()).size() +
                  BulletsAt<PerBullet>(&right->gameObject()).size(),
              1u);
    Seconds(0.6f);
    EXPECT_EQ(HpOf(left) + HpOf(right), 196);  // ceil(0.35 x 10) = 4 on one of them
}

// With two bounces and two other monsters, the dying one uses up a bounce although its health
// stays at 0. The living one loses 0.35 x 20 = 7.
TEST_F(CatapultChainTest, AMonsterWhoseDeathIsPlayingCountsButTakesNothing) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* origin = Grunt(2, 3);
    Monster* dying = Grunt(4, 1, 5);
    Monster* alive = Grunt(4, 5);
    dying->Hit(DamageInfo(&hero->gameObject(), 5, false));
    ASSERT_EQ(HpOf(dying), 0);
    ChainParam param = Landing(hero, origin, 20, false);
    MakeChain<CatapultChain>(12, 2)->EndChain(param);
    EXPECT_EQ(BulletsAt<PerBullet>(&dying->gameObject()).size(), 1u);
    Seconds(0.6f);
    EXPECT_EQ(HpOf(dying), 0);
    EXPECT_EQ(HpOf(alive), 93);
}

// Targets holds the cell under the monster while Target stays null. The chain must go by Target,
// or it would bounce from the cell.
TEST_F(CatapultChainTest, WithoutATargetThereIsNothingToBounceFrom) {
    SuperMan* hero = SpawnHero(5, 3);
    Monster* near = Grunt(4, 3);
    ChainParam param;
    param.Attacker = &hero->gameObject();
    param.Targets = {&board().GetLattice(4, 3)->gameObject()};
    param.IsCriti = true;
    MakeChain<CatapultChain>(12, 3)->EndChain(param);
    EXPECT_EQ(AllBounces(), 0u);
    Seconds(0.6f);
    EXPECT_EQ(HpOf(near), 100);
}

}  // namespace
}  // namespace Tezmo::ChainTesting

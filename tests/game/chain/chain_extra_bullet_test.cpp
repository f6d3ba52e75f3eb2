/*
 * Pins down the timing and lifetime of ExtraBulletChain, which fires more bullets at the same
 * target shortly after the main shot. StartChain only starts a routine; the bullets appear as
 * frames pass, so the tests step time and count them. Once they land, the target's health and the
 * recorded runs of the other chains show what the bullets carried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/chain/ChainFixture.h"
#include "game/role/Skill/ExtraBulletChain.h"
#include "game/role/Weapon/Bullet.h"

namespace Tezmo::ChainTesting {
namespace {

using ActorTesting::RecordingChain;

class ExtraBulletChainTest : public ChainTest {
protected:
    // A null target leaves Targets empty too; a test that wants candidates without a main target
    // adds them afterwards.
    ChainParam Firing(SuperMan* hero, engine::GameObject* target, const Chains& chains) {
        ChainParam param;
        param.Attacker = &hero->gameObject();
        param.Target = target;
        if (target) param.Targets = {target};
        param.Chains = Fired(chains);
        return param;
    }
};

// The checks bracket the departures: none after 2 frames, one after 4, both after 7. Two hits of
// 20 then bring the target from 100 to 60. The limited chain must never run because
// second-generation bullets don't take it along, while the inherited one runs once per bullet.
TEST_F(ExtraBulletChainTest, BulletsLeaveOneAfterTheOtherAsSecondGeneration) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* target = Grunt(8, 3);
    auto chain = MakeChain<ExtraBulletChain>(11, 2);
    auto limited = std::make_shared<RecordingChain>(12, 1);    // InheritLimit 1
    auto inherited = std::make_shared<RecordingChain>(18, 1);  // InheritLimit 0
    ChainParam param = Firing(hero, &target->gameObject(), {chain, limited, inherited});
    chain->StartChain(param);

    EXPECT_TRUE(BulletsAt<Bullet>(&target->gameObject()).empty());
    Frames(2);  // 0.033 s
    EXPECT_TRUE(BulletsAt<Bullet>(&target->gameObject()).empty());
    Frames(2);  // 0.067 s: the first has left
    ASSERT_EQ(BulletsAt<Bullet>(&target->gameObject()).size(), 1u);
    Frames(3);  // 0.117 s: the second too
    const std::vector<Bullet*> shots = BulletsAt<Bullet>(&target->gameObject());
    ASSERT_EQ(shots.size(), 2u);
    for (const Bullet* shot : shots) {
        EXPECT_EQ(shot->Level(), 2);
        EXPECT_EQ(shot->Attaker(), &hero->gameObject());
    }
    Seconds(0.4f);
    EXPECT_EQ(HpOf(target), 60);
    EXPECT_TRUE(limited->runs.empty());
    EXPECT_EQ(inherited->runs.size(), 2u);
}

// One chain object is started twice before any bullet has left. If the routine read a target
// stored on the chain, both bullets would go to the second monster; instead each monster loses 20.
TEST_F(ExtraBulletChainTest, EachRoutineKeepsTheTargetItWasStartedFor) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* first = Grunt(8, 3);
    Monster* second = Grunt(8, 5);
    auto chain = MakeChain<ExtraBulletChain>(11, 1);
    ChainParam one = Firing(hero, &first->gameObject(), {chain});
    ChainParam two = Firing(hero, &second->gameObject(), {chain});
    chain->StartChain(one);
    chain->StartChain(two);
    Seconds(0.4f);
    EXPECT_EQ(HpOf(first), 80);
    EXPECT_EQ(HpOf(second), 80);
}

TEST_F(ExtraBulletChainTest, WithoutATargetNothingIsFired) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* monster = Grunt(8, 3);
    auto chain = MakeChain<ExtraBulletChain>(11, 2);
    ChainParam param = Firing(hero, nullptr, {chain});
    param.Targets = {&monster->gameObject()};  // the missile's chosen monsters, no Target
    chain->StartChain(param);
    // The releaser is recorded even though nothing will be fired.
    EXPECT_EQ(chain->Releaser(), &hero->gameObject());
    Frames(10);
    EXPECT_EQ(engine::World::Instance().FindObjectsOfType<Bullet>().size(), 0u);
    Seconds(0.4f);
    EXPECT_EQ(HpOf(monster), 100);
}

// Two ways to cancel while the routine still waits: OnRelease on a chain that stays alive, and
// destruction of the last handle. In the second case the pending routine must neither keep the
// chain alive nor touch it afterwards.
TEST_F(ExtraBulletChainTest, AReleasedOrDroppedChainFiresNothingLater) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* monster = Grunt(8, 3);
    auto released = MakeChain<ExtraBulletChain>(11, 2);
    ChainParam param = Firing(hero, &monster->gameObject(), {released});
    released->StartChain(param);
    released->OnRelease();
    EXPECT_EQ(released->Releaser(), nullptr);

    auto dropped = MakeChain<ExtraBulletChain>(11, 2);
    // Without itself in its list, so that the test's handle is the last one.
    ChainParam again = Firing(hero, &monster->gameObject(), {});
    dropped->StartChain(again);
    dropped.reset();

    Seconds(0.5f);
    EXPECT_EQ(HpOf(monster), 100);
}

}  // namespace
}  // namespace Tezmo::ChainTesting

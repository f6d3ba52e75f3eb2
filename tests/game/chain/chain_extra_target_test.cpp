/*
 * Exercises ExtraTargetChain, which fires at further monsters from the attack's candidate list
 * when the hero shoots. StartChain works at once: it takes the main target out of the caller's
 * Targets, sends bullets at the nearest candidates left and starts the other start chains for each
 * of them. Since it edits the ChainParam it is given, several tests check the list as well as the
 * bullets. Damage is read only after the flight time has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Log.h"
#include "game/chain/ChainFixture.h"
#include "game/role/Skill/BlastChain.h"
#include "game/role/Skill/ExtraBulletChain.h"
#include "game/role/Skill/ExtraTargetChain.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/role/Weapon/BlashBullet.h"
#include "game/role/Weapon/Bullet.h"

namespace Tezmo::ChainTesting {
namespace {

class ExtraTargetChainTest : public ChainTest {
protected:
    // What the normal attack hands over when it fires at `target` with these candidates.
    ChainParam Firing(SuperMan* hero, engine::GameObject* target, Objects candidates,
                      const Chains& chains) {
        ChainParam param;
        param.Attacker = &hero->gameObject();
        param.Target = target;
        // The list arrives by value and is moved on, so the chain's edits never reach the
        // container the test passed in.
        param.Targets = std::move(candidates);
        param.Chains = Fired(chains);
        return param;
    }
    static engine::GameObject* Of(Monster* monster) { return &monster->gameObject(); }
};

// A strength of 1.2 is rounded up to 2 bullets. With the hero in row 10, `a` in row 9 is the main
// target and drops out of the list, leaving `b` and `c`. The main target takes no damage here,
// since its own bullet is not part of this chain.
TEST_F(ExtraTargetChainTest, ShootsTheCeilOfSNearestOtherCandidatesAndEditsTheList) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* a = Grunt(9, 3);
    Monster* b = Grunt(8, 3);
    Monster* c = Grunt(7, 3);
    auto chain = std::make_shared<Tuned<ExtraTargetChain>>(10, 1.2f);
    ChainParam param = Firing(hero, Of(a), {Of(a), Of(b), Of(c)}, {chain});
    chain->StartChain(param);

    EXPECT_EQ(param.Targets, (Objects{Of(b), Of(c)}));
    EXPECT_EQ(chain->Releaser(), &hero->gameObject());
    EXPECT_TRUE(BulletsAt<Bullet>(Of(a)).empty());
    for (Monster* extra : {b, c}) {
        const std::vector<Bullet*> shots = BulletsAt<Bullet>(Of(extra));
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->Level(), 1);
        EXPECT_EQ(shots[0]->Attaker(), &hero->gameObject());
        // Compares shared pointers, so the bullets must carry the same chain objects as the
        // attack, not copies.
        EXPECT_EQ(shots[0]->Chains(), param.Chains);
    }
    Seconds(ExtraTargetChain::kFlight + 0.05f);
    EXPECT_EQ(HpOf(a), 100);
    EXPECT_EQ(HpOf(b), 80);
    EXPECT_EQ(HpOf(c), 80);
}

// Two bullets are asked for, but one candidate is left once the main target is out. The spare
// bullet is dropped; it doesn't go to `b` a second time or back to `a`.
TEST_F(ExtraTargetChainTest, FewerCandidatesThanSFireFewerBullets) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* a = Grunt(9, 3);
    Monster* b = Grunt(8, 3);
    auto chain = MakeChain<ExtraTargetChain>(10, 2);
    ChainParam param = Firing(hero, Of(a), {Of(a), Of(b)}, {chain});
    chain->StartChain(param);
    EXPECT_EQ(BulletsAt<Bullet>(Of(b)).size(), 1u);
    EXPECT_TRUE(BulletsAt<Bullet>(Of(a)).empty());
}

// The chain starts the other start chains for its extra targets but must leave itself out, or it
// would call itself again for each one. The log shows both halves: an entry for ExtraBulletChain
// and none for ExtraTargetChain.
TEST_F(ExtraTargetChainTest, EveryExtraTargetIsFollowedByTheOtherStartChains) {
    engine::LogCapture log;
    SuperMan* hero = SpawnHero(10, 3);
    Monster* a = Grunt(9, 3);
    Monster* b = Grunt(8, 3);
    Monster* c = Grunt(7, 3);
    auto target = std::make_shared<Tuned<ExtraTargetChain>>(10, 1.2f);
    auto bullets = MakeChain<ExtraBulletChain>(11, 1);
    ChainParam param = Firing(hero, Of(a), {Of(a), Of(b), Of(c)}, {target, bullets});
    target->StartChain(param);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, ">>>> chainExtraBulletChain"));
    EXPECT_FALSE(log.Contains(">>>> chainExtraTargetChain"));
    Seconds(0.5f);
    // One extra-target bullet and one extra bullet each; the main target gets the extra
    // bullets only from the skill's own run of the start chains.
    EXPECT_EQ(HpOf(a), 100);
    EXPECT_EQ(HpOf(b), 60);
    EXPECT_EQ(HpOf(c), 60);
}

// A monster that covers several cells can be listed more than once. Only one entry of the main
// target is removed, so the second one stays and, being nearer than `c`, receives the extra
// bullet.
TEST_F(ExtraTargetChainTest, ALargeMonsterListedTwiceKeepsItsSecondPlace) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* big = SpawnMonster("boss_2001", 2001, 8, 2, 100, 10, 0);
    ASSERT_NE(big, nullptr);
    Monster* c = Grunt(7, 5);
    auto chain = MakeChain<ExtraTargetChain>(10, 1);
    ChainParam param = Firing(hero, Of(big), {Of(big), Of(big), Of(c)}, {chain});
    chain->StartChain(param);
    EXPECT_EQ(param.Targets, (Objects{Of(big), Of(c)}));
    EXPECT_EQ(BulletsAt<Bullet>(Of(big)).size(), 1u);
    EXPECT_TRUE(BulletsAt<Bullet>(Of(c)).empty());
}

TEST_F(ExtraTargetChainTest, TheFirstCatapultOrBlastChainPicksTheBullet) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* a = Grunt(9, 3);
    Monster* b = Grunt(8, 3);
    auto chain = MakeChain<ExtraTargetChain>(10, 1);
    ChainParam blast = Firing(hero, Of(a), {Of(a), Of(b)}, {chain, MakeChain<BlastChain>(13, 1)});
    chain->StartChain(blast);
    EXPECT_EQ(BulletsAt<BlashBullet>(Of(b)).size(), 1u);
    // Lets the blast bullet finish first, so that the count below sees only the second shot.
    Seconds(0.5f);
    ChainParam normal = Firing(hero, Of(a), {Of(a), Of(b)}, {chain});
    chain->StartChain(normal);
    const std::vector<Bullet*> shots = BulletsAt<Bullet>(Of(b));
    ASSERT_EQ(shots.size(), 1u);
    // A search for Bullet alone would not tell the two kinds apart if a BlashBullet is found as
    // well, so the cast confirms that the plain kind was fired.
    EXPECT_EQ(dynamic_cast<BlashBullet*>(shots[0]), nullptr);
}

// The buff is passed in through the ChainParam, and its effect has to show in the bullet's own
// attributes before it lands.
TEST_F(ExtraTargetChainTest, TheChainsBuffsRaiseItsBullets) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* a = Grunt(9, 3);
    Monster* b = Grunt(8, 3);
    auto chain = MakeChain<ExtraTargetChain>(10, 1);
    ChainParam param = Firing(hero, Of(a), {Of(a), Of(b)}, {chain});
    param.Buffs = {std::make_shared<SkillBuff>(17, 1)};
    chain->StartChain(param);
    const std::vector<Bullet*> shots = BulletsAt<Bullet>(Of(b));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->Attr().CritiDamage, 1.75f);
}

// Nine cells and no main target, with a monster standing on one of the cells. The chain must
// neither fire nor edit the list, so the cells stay exactly as given.
TEST_F(ExtraTargetChainTest, TheWhirlwindsCellsAreNoCandidates) {
    SuperMan* hero = SpawnHero(5, 3);
    Monster* near = Grunt(4, 3);
    auto chain = MakeChain<ExtraTargetChain>(10, 2);
    Objects cells;
    for (int row = 4; row <= 6; ++row) {
        for (int col = 2; col <= 4; ++col)
            cells.emplace_back(&board().GetLattice(row, col)->gameObject());
    }
    ChainParam param = Firing(hero, nullptr, cells, {chain});
    chain->StartChain(param);
    EXPECT_EQ(param.Targets, cells);
    EXPECT_EQ(engine::World::Instance().FindObjectsOfType<Bullet>().size(), 0u);
    Seconds(0.5f);
    EXPECT_EQ(HpOf(near), 100);
}

// After a release the chain must look unused: no releaser, id 0 and no record. Anything needed
// from it has to be read before OnRelease.
TEST_F(ExtraTargetChainTest, ReleaseForgetsTheReleaserAndTheLists) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* a = Grunt(9, 3);
    auto chain = MakeChain<ExtraTargetChain>(10, 1);
    ChainParam param = Firing(hero, Of(a), {Of(a)}, {chain});
    chain->StartChain(param);
    chain->OnRelease();
    EXPECT_EQ(chain->Releaser(), nullptr);
    EXPECT_EQ(chain->GetChainId(), 0);
    EXPECT_EQ(chain->Record(), nullptr);
}

}  // namespace
}  // namespace Tezmo::ChainTesting

/*
 * Compares the chain types side by side: which of them act when an attack starts, which when it
 * ends, and which do neither and only supply a strength value for others to use. The kind is found
 * by casting to IStartChain and IEndChain. The tests for the passive chains then follow their
 * strength into a bullet's damage and into the armour calculation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/chain/ChainFixture.h"
#include "game/role/Skill/ArmorChain.h"
#include "game/role/Skill/BlastChain.h"
#include "game/role/Skill/BreakArmorChain.h"
#include "game/role/Skill/CatapultChain.h"
#include "game/role/Skill/ExecutionChain.h"
#include "game/role/Skill/ExtraBulletChain.h"
#include "game/role/Skill/ExtraDamageChain.h"
#include "game/role/Skill/ExtraTargetChain.h"
#include "game/role/Skill/IEndChain.h"
#include "game/role/Skill/IStartChain.h"
#include "game/role/Weapon/Bullet.h"
#include "game/system/DamageSystem.h"

namespace Tezmo::ChainTesting {
namespace {

// Expected id and interfaces of one chain; both flags are false for a chain that only supplies a
// value.
struct KindCase {
    std::shared_ptr<IChain> chain;
    int id;
    bool start;
    bool end;
};

class ChainKindsTest : public ChainTest {};

TEST_F(ChainKindsTest, EachChainIsOfItsKindAndReadsItsRecord) {
    const std::vector<KindCase> cases{
        {MakeChain<ExtraDamageChain>(9, 1), 9, false, false},
        {MakeChain<ExtraTargetChain>(10, 1), 10, true, false},
        {MakeChain<ExtraBulletChain>(11, 1), 11, true, false},
        {MakeChain<CatapultChain>(12, 1), 12, false, true},
        {MakeChain<BlastChain>(13, 1), 13, false, true},
        {MakeChain<BreakArmorChain>(16, 1), 16, false, false},
        {MakeChain<ExecutionChain>(18, 1), 18, false, true},
        {MakeChain<ArmorChain>(19, 1), 19, false, true},
    };
    for (const KindCase& each : cases) {
        EXPECT_EQ(each.chain->GetChainId(), each.id);
        EXPECT_EQ(dynamic_cast<IStartChain*>(each.chain.get()) != nullptr, each.start) << each.id;
        EXPECT_EQ(dynamic_cast<IEndChain*>(each.chain.get()) != nullptr, each.end) << each.id;
    }
    EXPECT_FLOAT_EQ(MakeChain<CatapultChain>(12, 1)->DamagePer(), 0.35f);
}

// From the hero at (10, 3) the diagonal neighbour (9, 4) still counts as near and takes the plain
// 20. Two rows away the strength of 0.5 is added: 20 x 1.5 = 30, leaving 70.
TEST_F(ChainKindsTest, AFarTargetTakesTheExtraDamage) {
    SuperMan* hero = SpawnHero(10, 3, 100, 20);
    Monster* diagonal = Grunt(9, 4);
    Monster* far = Grunt(8, 3);
    const Chains chains{MakeChain<ExtraDamageChain>(9, 1)};  // S = 0.5
    for (Monster* target : {diagonal, far}) {
        auto* bullet = engine::GameObject::Create("bullet")->AddComponent<Bullet>();
        bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
        bullet->SetChain(chains);
        bullet->Attack();
    }
    EXPECT_EQ(HpOf(diagonal), 80);
    EXPECT_EQ(HpOf(far), 70);
}

// Strength 0.3 takes 10 armour down to 7. For 1 armour the result would be 0.7 and comes out as 1,
// so a single point of armour isn't broken by this strength.
TEST_F(ChainKindsTest, BreakArmourLowersTheArmourTheSkillsSubtract) {
    const Tuned<BreakArmorChain> chain(16, 0.3f);
    EXPECT_EQ(DamageSystem::BreakArmor(10, chain.GetStrengthValue()), 7);
    EXPECT_EQ(DamageSystem::BreakArmor(1, chain.GetStrengthValue()), 1);
    EXPECT_FLOAT_EQ(MakeChain<BreakArmorChain>(16, 2)->GetStrengthValue(), 0.5f);
}

// EndChain can be called on these chains although they are no IEndChain. It must then change
// neither the monster nor the param, even at level 3 with a critical blow.
TEST_F(ChainKindsTest, TheChainsWithoutAnActionLeaveTheBlowAlone) {
    SuperMan* hero = SpawnHero(10, 3);
    Monster* monster = Grunt(8, 3);
    ChainParam param;
    param.Attacker = &hero->gameObject();
    param.Target = &monster->gameObject();
    param.Targets = {&monster->gameObject()};
    param.Damage = 50;
    param.IsCriti = true;
    MakeChain<ExtraDamageChain>(9, 3)->EndChain(param);
    MakeChain<BreakArmorChain>(16, 3)->EndChain(param);
    EXPECT_EQ(HpOf(monster), 100);
    EXPECT_EQ(param.Targets.size(), 1u);
    EXPECT_EQ(param.Damage, 50);
}

}  // namespace
}  // namespace Tezmo::ChainTesting

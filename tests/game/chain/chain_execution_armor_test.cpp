/*
 * Covers two chains that act once a blow has landed: ExecutionChain finishes off weakened
 * monsters, ArmorChain turns kills into a shield for the hero. Some tests call EndChain with a
 * hand-made ChainParam, others let a real Bullet attack, which shows that the chain sees the
 * health left after the blow. Shield results are read from the hero's ArmorWidget, from his total
 * armour and from the LOCAL_ATTR_UPDATE message.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "game/chain/ChainFixture.h"
#include "game/role/ArmorWidget.h"
#include "game/role/Skill/ArmorChain.h"
#include "game/role/Skill/ExecutionChain.h"
#include "game/role/Weapon/Bullet.h"

namespace Tezmo::ChainTesting {
namespace {

using ActorTesting::MessageLog;

// One monster and one blow; `executed` says whether the chain should take kExecutionDamage off the
// monster.
struct ExecutionCase {
    const char* name;
    int hp;
    RoleType role;
    bool isCriti;
    bool executed;
};

class ExecutionChainTest : public ChainTest {};

// With a strength of 0.2 and 100 maximum health the limit is 20, and it is strict: 15 is finished,
// exactly 20 is not. The last two rows keep 15 health and change one condition each, so a failure
// points at that condition.
TEST_F(ExecutionChainTest, ACriticalBlowFinishesAWeakNonBoss) {
    const std::vector<ExecutionCase> cases{
        {"15 of 100 after a critical blow", 15, RoleType::Monster, true, true},
        {"25 of 100", 25, RoleType::Monster, true, false},
        {"exactly the threshold", 20, RoleType::Monster, true, false},
        {"a boss", 15, RoleType::Boss, true, false},
        {"a blow that was not critical", 15, RoleType::Monster, false, false},
    };
    SuperMan* hero = SpawnHero(10, 3);
    int col = 0;
    for (const ExecutionCase& each : cases) {
        // Each case gets a column of its own, so monsters left from earlier cases don't share its
        // cell.
        Monster* monster = Grunt(4, col++);
        monster->Attr()->Hp = each.hp;
        monster->Attr()->RoleType = each.role;
        ChainParam param;
        param.Attacker = &hero->gameObject();
        param.Target = &monster->gameObject();
        param.Targets = {&monster->gameObject()};
        param.IsCriti = each.isCriti;
        Tuned<ExecutionChain>(18, 0.2f).EndChain(param);
        EXPECT_EQ(HpOf(monster),
                  each.executed ? each.hp - ExecutionChain::kExecutionDamage : each.hp)
            << each.name;
    }
}

// The monster starts at 30, above the limit of 20, so it can be finished only if the chain runs
// after the bullet's own damage has been taken off.
TEST_F(ExecutionChainTest, TheTriggeringBlowCountsTowardTheThreshold) {
    SuperMan* hero = SpawnHero(10, 3, 100, 10);
    hero->Attr()->CritiPer = 1.0f;  // every roll is critical
    Monster* monster = Grunt(5, 3);
    monster->Attr()->Hp = 30;
    auto* bullet = engine::GameObject::Create("bullet")->AddComponent<Bullet>();
    bullet->SetAttr(&hero->gameObject(), &monster->gameObject(), 1);
    bullet->SetChain({std::make_shared<Tuned<ExecutionChain>>(18, 0.2f)});
    bullet->Attack();
    // 30 - ceil(10 x 1.5) leaves 15 of 100: below 0.2, so the chain finishes it.
    EXPECT_EQ(HpOf(monster), 15 - ExecutionChain::kExecutionDamage);
}

// Targets may mix cells, monsters and null. The cell and the null entry must neither stop the loop
// nor take damage, and the monster between them is still finished. Target itself is left unset
// here.
TEST_F(ExecutionChainTest, EntriesThatAreNoActorsAreSkipped) {
    SuperMan* hero = SpawnHero(5, 3);
    Monster* monster = Grunt(4, 3);
    monster->Attr()->Hp = 10;
    ChainParam param;
    param.Attacker = &hero->gameObject();
    param.Targets = {&board().GetLattice(4, 2)->gameObject(), &monster->gameObject(), nullptr};
    param.IsCriti = true;
    Tuned<ExecutionChain>(18, 0.2f).EndChain(param);
    EXPECT_EQ(HpOf(monster), 10 - ExecutionChain::kExecutionDamage);
    EXPECT_NE(TopOf(4, 2), nullptr);
}

class ArmorChainTest : public ChainTest {
protected:
    // Unpacks the message as attribute, amount, flag. std::any_cast needs the exact stored type
    // and throws otherwise, so the amount has to be sent as a float, not an int.
    static float ReportedGain(const MessageData& data) {
        EXPECT_EQ(std::any_cast<Attribute>(data.at(0)), Attribute::Armor);
        EXPECT_FALSE(std::any_cast<bool>(data.at(2)));
        return std::any_cast<float>(data.at(1));
    }
    static Bullet* Shot(SuperMan* hero, Monster* target, const Chains& chains) {
        auto* bullet = engine::GameObject::Create("bullet")->AddComponent<Bullet>();
        bullet->SetAttr(&hero->gameObject(), &target->gameObject(), 1);
        bullet->SetChain(chains);
        return bullet;
    }
};

// The blow of 20 kills a monster with 10 health. One kill at strength 0.5 gives half of the hero's
// 10 armour, a shield of 5, so GetArmor reports 15.
TEST_F(ArmorChainTest, AKillingBulletGivesTheHeroAShield) {
    MessageLog messages({MessageType::LOCAL_ATTR_UPDATE});
    SuperMan* hero = SpawnHero(10, 3, 100, 20, 10);
    Monster* monster = Grunt(5, 3, 10);
    Shot(hero, monster, {std::make_shared<Tuned<ArmorChain>>(19, 0.5f)})->Attack();
    ASSERT_LE(HpOf(monster), 0);
    const auto* widget = hero->gameObject().GetComponent<ArmorWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Armor, 5);
    EXPECT_EQ(widget->Times(), 1);
    EXPECT_EQ(hero->GetArmor(), 15);
    ASSERT_EQ(messages.Count(MessageType::LOCAL_ATTR_UPDATE), 1u);
    EXPECT_FLOAT_EQ(ReportedGain(messages.Of(MessageType::LOCAL_ATTR_UPDATE)[0]), 5.0f);
}

// The monster survives with health to spare, so no widget is created, yet the message still goes
// out once with a gain of 0. Listeners can't take the message itself as proof of a gain.
TEST_F(ArmorChainTest, ABulletThatDidNotKillReportsNoGain) {
    MessageLog messages({MessageType::LOCAL_ATTR_UPDATE});
    SuperMan* hero = SpawnHero(10, 3, 100, 20, 10);
    Monster* monster = Grunt(5, 3, 100);
    Shot(hero, monster, {std::make_shared<Tuned<ArmorChain>>(19, 0.5f)})->Attack();
    EXPECT_EQ(hero->gameObject().GetComponent<ArmorWidget>(), nullptr);
    ASSERT_EQ(messages.Count(MessageType::LOCAL_ATTR_UPDATE), 1u);
    EXPECT_FLOAT_EQ(ReportedGain(messages.Of(MessageType::LOCAL_ATTR_UPDATE)[0]), 0.0f);
}

// Of the three entries the dead monster and the bare cell count as fallen, the living monster does
// not. The hero already wears a shield of 3, which is added to, not replaced.
TEST_F(ArmorChainTest, EveryEntryThatIsNoLivingActorCountsAndTheShieldGrows) {
    SuperMan* hero = SpawnHero(10, 3, 100, 20, 10);
    Monster* dead = Grunt(5, 3, 5);
    dead->Hit(DamageInfo(&hero->gameObject(), 5, false));
    Monster* living = Grunt(5, 4);
    hero->gameObject().AddComponent<ArmorWidget>()->Armor = 3;
    ChainParam param;
    param.Attacker = &hero->gameObject();
    param.Targets = {&dead->gameObject(), &living->gameObject(),
                     &board().GetLattice(0, 0)->gameObject()};
    EXPECT_EQ(ArmorChain::CountFallen(param), 2);
    Tuned<ArmorChain>(19, 0.5f).EndChain(param);
    const auto* widget = hero->gameObject().GetComponent<ArmorWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Armor, 13);  // 3 + ceil(0.5 x (2 x 10))
    EXPECT_EQ(widget->Times(), 1);
}

TEST_F(ArmorChainTest, TheShieldGoesWithTheHerosNextHit) {
    SuperMan* hero = SpawnHero(10, 3, 100, 20, 10);
    Monster* monster = Grunt(5, 3, 10);
    Shot(hero, monster, {std::make_shared<Tuned<ArmorChain>>(19, 0.5f)})->Attack();
    ASSERT_EQ(hero->GetArmor(), 15);
    hero->Hit(DamageInfo(&monster->gameObject(), 20, false));
    // The armour is read after one more frame, so a shield that is taken away during the frame
    // update is gone by then.
    Frame();
    EXPECT_EQ(hero->GetArmor(), 10);
}

}  // namespace
}  // namespace Tezmo::ChainTesting

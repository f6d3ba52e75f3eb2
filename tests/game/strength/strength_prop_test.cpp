/*
 * Checks the two props that act at once when chosen, one healing the hero and one granting gold.
 * Both read their amount from the skill table through SetAttr, which must come before Excute, and
 * announce the result with a message that the tests record. No hero is passed to a prop; the
 * healing one finds the hero by itself, so a test without MakeHero has none to heal. The last test
 * takes the same path through the strength system.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "StrengthFixture.h"
#include "common/MessageType.h"
#include "game/role/Skill/PropGold.h"
#include "game/role/Skill/PropHp.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::StrengthTesting {
namespace {

class StrengthProps : public StrengthTest {
protected:
    void SetUp() override {
        StrengthTest::SetUp();
        UseSkills({NormalAttackRow(), Row{.Id = 1, .Type = 1, .Value = 49.9f},
                   Row{.Id = 2, .Type = 1, .Value = 0.3f}});
    }
    TestHero* MakeHero(int hp, int maxHp) {
        auto* hero = engine::GameObject::Create("hero")->AddComponent<TestHero>();
        hero->attr.Hp = hp;
        hero->attr.MaxHp = maxHp;
        return hero;
    }
};

struct HealCase {
    int hp;
    int maxHp;
    int healed;
};

class StrengthPropHp : public StrengthProps, public ::testing::WithParamInterface<HealCase> {};

// The heal is Value x MaxHp rounded up and then capped: 47 + 31 = 78, but 90 + 31 stops at 100.
// With MaxHp 10 the product rounds to exactly 3, so 0 becomes 3 and -5 becomes -2. The message is
// sent even when health was already full.
TEST_P(StrengthPropHp, HealsAFractionOfMaxHpUpToTheMax) {
    const HealCase& c = GetParam();
    TestHero* hero = MakeHero(c.hp, c.maxHp);
    MessageLog log(MessageType::LOCAL_HP_UPDATE);
    PropHp prop;
    prop.SetAttr(2, 1);
    prop.Excute();
    EXPECT_EQ(hero->attr.Hp, c.healed);
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(std::any_cast<int>(log.Payloads()[0].at(0)), c.healed);
}

// 0.3 x 100 in single precision lies just above 30, so the heal is 31.
INSTANTIATE_TEST_SUITE_P(Cases, StrengthPropHp,
                         ::testing::Values(HealCase{47, 100, 78}, HealCase{90, 100, 100},
                                           HealCase{100, 100, 100}, HealCase{0, 10, 3},
                                           HealCase{-5, 10, -2}));

TEST_F(StrengthProps, HpWithoutAHeroDoesNothing) {
    MessageLog log(MessageType::LOCAL_HP_UPDATE);
    PropHp prop;
    prop.SetAttr(2, 1);
    prop.Excute();
    EXPECT_TRUE(log.Empty());
}

// 49.9 is cut to 49, not rounded to 50. Level 3 does not multiply it, and a hero is not needed.
TEST_F(StrengthProps, GoldGrantsTheTruncatedValueWithoutTheWaveBonus) {
    for (const bool withHero : {false, true}) {
        if (withHero) MakeHero(10, 10);
        MessageLog log(MessageType::LOCAL_GET_GOLD);
        PropGold prop;
        prop.SetAttr(1, 3);
        prop.Excute();
        ASSERT_EQ(log.Count(), 1u) << withHero;
        EXPECT_EQ(std::any_cast<int>(log.Payloads()[0].at(0)), 49);
        EXPECT_FALSE(std::any_cast<bool>(log.Payloads()[0].at(1)));
    }
}

TEST_F(StrengthProps, APropWithoutARecordDoesNothing) {
    // With a hero present, silence can only come from the missing records.
    MakeHero(10, 100);
    MessageLog gold(MessageType::LOCAL_GET_GOLD);
    MessageLog hp(MessageType::LOCAL_HP_UPDATE);
    PropGold noGold;
    noGold.SetAttr(99, 1);
    noGold.Excute();
    PropHp noHp;
    noHp.SetAttr(98, 1);
    noHp.Excute();
    EXPECT_TRUE(gold.Empty());
    EXPECT_TRUE(hp.Empty());
}

TEST_F(StrengthProps, ChosenPropsActEveryTimeAndKeepLevelOne) {
    TestHero* hero = MakeHero(10, 100);
    StrengthSystem system;
    system.Init(nullptr);
    MessageLog gold(MessageType::LOCAL_GET_GOLD);
    system.SetStrengthLv(1, 1);
    system.SetStrengthLv(1, 1);
    system.SetStrengthLv(2, 1);
    system.SetStrengthLv(2, 1);
    EXPECT_EQ(gold.Count(), 2u);
    // Each choice heals 31 at once. The rows set no MaxNum, so the levels stay at 1.
    EXPECT_EQ(hero->attr.Hp, 10 + 31 + 31);
    EXPECT_EQ(system.GetStrengLv(1), 1);
    EXPECT_EQ(system.GetStrengLv(2), 1);
    EXPECT_TRUE(system.GetBuffs().empty());
}

}  // namespace
}  // namespace Tezmo::StrengthTesting

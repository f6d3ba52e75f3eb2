/*
 * Tests the arithmetic of DamageSystem without a board or actors: the predicted damage of a blow,
 * the attributes a skill carries, and how buff totals are combined and applied. Totals can come as
 * a plain map or from a strength system that is asked for them, and either may be absent. Several
 * cases pin down single precision, because rounding up turns a tiny float difference into a whole
 * point. The last tests cover the attribute records themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "game/role/HeroAttr.h"
#include "game/role/IAttr.h"
#include "game/role/MonsterAttr.h"
#include "game/system/DamageSystem.h"

namespace {

using Tezmo::Attribute;
using Tezmo::BuffTotals;
using Tezmo::Coordinate;
using Tezmo::DamageSystem;
using Tezmo::HeroAttr;
using Tezmo::IAttr;
using Tezmo::MonsterAttr;
using Buffs = std::vector<DamageSystem::SkillBuffValue>;

// Stands in for the hero's strength system: it only reports totals.
class FakeStrength {
public:
    explicit FakeStrength(BuffTotals totals) : _totals(std::move(totals)) {}
    // Counts its calls, so a test can tell that the totals were fetched exactly once.
    BuffTotals GetBuffValue() {
        ++calls;
        return _totals;
    }
    int calls = 0;

private:
    BuffTotals _totals;
};

// Fills in all four keys even when a value is 0; the case of a missing key is tested with an empty
// BuffTotals instead.
BuffTotals Totals(float attack, float armor, float criti, float critiDamage) {
    return {{Attribute::Attack, attack},
            {Attribute::Armor, armor},
            {Attribute::Criti, criti},
            {Attribute::CritiDamage, critiDamage}};
}

// The identity, health and camp fields get values other than 0 on purpose: a field wrongly copied
// into a skill's attributes then shows up as a difference.
HeroAttr Hero(int atk, int armor) {
    HeroAttr hero;
    hero.OnlyId = 7;
    hero.Id = 7;
    hero.RoleType = Tezmo::RoleType::Hero;
    hero.Hp = 90;
    hero.MaxHp = 100;
    hero.Atk = atk;
    hero.Armor = armor;
    hero.CritiDamage = 1.5f;
    hero.CritiPer = 0.2f;
    hero.Camp = 1;
    return hero;
}

// `totals` has three states: absent, present but empty, and filled. `damage` may be negative.
struct PredictionCase {
    const char* name;
    int atk;
    float combo;
    int armor;
    std::optional<BuffTotals> totals;
    int damage;
};

class DamagePrediction : public ::testing::TestWithParam<PredictionCase> {};

TEST_P(DamagePrediction, GivesTheCeiledBlowWithoutCritical) {
    const PredictionCase& c = GetParam();
    const HeroAttr hero = Hero(c.atk, 0);
    // No totals become a null pointer, which is a different input from a pointer to an empty map.
    const BuffTotals* totals = c.totals ? &*c.totals : nullptr;
    EXPECT_EQ(DamageSystem::GetDamage(hero, c.combo, c.armor, totals), c.damage) << c.name;
}

// The blow is the buffed attack less the armour, times the combo, rounded up. For the first case
// (10 - 4) x 1.2 = 7.2 gives 8; with the attack total, 20 + 5 - 5 = 20, and a combo of 1.5 makes
// it 30. Armour above the attack is not cut off at 0: (20 - 30) x 1.5 = -15, so callers have to
// expect negative damage.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagePrediction,
    ::testing::Values(PredictionCase{"combo 1.2 against armour 4", 10, 1.2f, 4, std::nullopt, 8},
                      PredictionCase{"attack total 0.25 against armour 5", 20, 1.0f, 5,
                                     Totals(0.25f, 0, 0, 0), 20},
                      PredictionCase{"with a combo of 5", 20, 1.5f, 5, Totals(0.25f, 0, 0, 0), 30},
                      // ceil(0.1f * 10) is 1 in float; in double it would be 2.
                      PredictionCase{"attack total in single precision", 10, 1.0f, 0,
                                     Totals(0.1f, 0, 0, 0), 11},
                      PredictionCase{"totals without an Attack key", 10, 1.0f, 0, BuffTotals{}, 10},
                      PredictionCase{"armour above attack", 20, 1.0f, 30, std::nullopt, -10},
                      PredictionCase{"negative with a combo", 20, 1.5f, 30, std::nullopt, -15}));

TEST(DamagePrediction, AsksAStrengthSystemForItsTotals) {
    const HeroAttr hero = Hero(20, 0);
    FakeStrength strength(Totals(0.25f, 0, 0, 0));
    EXPECT_EQ(DamageSystem::GetDamage(hero, 1.0f, 5, &strength), 20);
    EXPECT_EQ(strength.calls, 1);
    // The null pointer keeps its type, so the call takes the same route as the one with a real
    // strength system. Without totals 20 - 5 = 15 remains.
    FakeStrength* none = nullptr;
    EXPECT_EQ(DamageSystem::GetDamage(hero, 1.0f, 5, none), 15);
}

// The result starts from a blank IAttr, so the role reads Monster although the source is a hero.
// Code that holds skill attributes can't use them to learn who attacked.
TEST(DamageSkillAttr, KeepsOnlyTheFourCombatFields) {
    const HeroAttr hero = Hero(20, 10);
    const IAttr attr = DamageSystem::GetSkillAttr(hero, Buffs{}, nullptr);
    EXPECT_EQ(attr.Atk, 20);
    EXPECT_EQ(attr.Armor, 10);
    EXPECT_FLOAT_EQ(attr.CritiDamage, 1.5f);
    EXPECT_FLOAT_EQ(attr.CritiPer, 0.2f);
    EXPECT_EQ(attr.OnlyId, 0);
    EXPECT_EQ(attr.Id, 0);
    EXPECT_EQ(attr.RoleType, Tezmo::RoleType::Monster);
    EXPECT_EQ(attr.Hp, 0);
    EXPECT_EQ(attr.MaxHp, 0);
    EXPECT_EQ(attr.Camp, 0);
    EXPECT_TRUE(attr.Size.empty());
}

// Expected attributes for one mix of system totals and skill buffs, starting from attack 20,
// armour 10, critical damage 1.5 and critical chance 0.2.
struct SkillAttrCase {
    const char* name;
    std::optional<BuffTotals> totals;
    Buffs buffs;
    int atk;
    int armor;
    float critiDamage;
    float critiPer;
};

class DamageSkillAttr : public ::testing::TestWithParam<SkillAttrCase> {};

TEST_P(DamageSkillAttr, ComposesTotalsAndSkillBuffs) {
    const SkillAttrCase& c = GetParam();
    const HeroAttr hero = Hero(20, 10);
    const BuffTotals* totals = c.totals ? &*c.totals : nullptr;
    const IAttr attr = DamageSystem::GetSkillAttr(hero, c.buffs, totals);
    EXPECT_EQ(attr.Atk, c.atk) << c.name;
    EXPECT_EQ(attr.Armor, c.armor) << c.name;
    // Compared exactly, not with EXPECT_FLOAT_EQ. That is why the expected values are written as
    // float sums in the order in which the code adds them; a different order could differ in the
    // last bit.
    EXPECT_EQ(attr.CritiDamage, c.critiDamage) << c.name;
    EXPECT_EQ(attr.CritiPer, c.critiPer) << c.name;
}

// Attack and armour grow by a share and are rounded up, while the critical values are simply
// added. With totals only, armour is 10 + 1.5 = 11.5, so 12. When both sources hold the same key,
// the shares are added before they are applied: 0.1 + 0.15 = 0.25 takes attack from 20 to 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageSkillAttr,
    ::testing::Values(SkillAttrCase{"no system, no buffs", std::nullopt, {}, 20, 10, 1.5f, 0.2f},
                      SkillAttrCase{"system totals only",
                                    Totals(0.25f, 0.15f, 0.05f, 0.5f),
                                    {},
                                    25,
                                    12,
                                    0.5f + 1.5f,
                                    0.05f + 0.2f},
                      SkillAttrCase{"skill buffs create missing keys",
                                    std::nullopt,
                                    {{Attribute::Attack, 0.1f}, {Attribute::Criti, 0.1f}},
                                    22,
                                    10,
                                    1.5f,
                                    0.1f + 0.2f},
                      SkillAttrCase{"skill buffs add to system totals in order",
                                    Totals(0.1f, 0, 0.05f, 0),
                                    {{Attribute::Attack, 0.15f}, {Attribute::Criti, 0.1f}},
                                    25,
                                    10,
                                    0.0f + 1.5f,
                                    (0.05f + 0.1f) + 0.2f},
                      SkillAttrCase{"a health buff changes none of the four",
                                    std::nullopt,
                                    {{Attribute::Health, 0.5f}},
                                    20,
                                    10,
                                    1.5f,
                                    0.2f}));

// The float product 0.1f x 10 rounds to exactly 1. Widened to double, 0.1f is slightly more than
// 0.1, and the ceiling would then add a point.
TEST(DamageSkillAttr, BuffCompositionStaysSinglePrecision) {
    const HeroAttr hero = Hero(10, 10);
    const Buffs buffs{{Attribute::Attack, 0.1f}};
    // ceil(0.1f * 10 + 10) is 11 in float; in double it would be 12.
    EXPECT_EQ(DamageSystem::GetSkillAttr(hero, buffs, nullptr).Atk, 11);
}

TEST(DamageSkillAttr, AsksAStrengthSystemForItsTotals) {
    const HeroAttr hero = Hero(20, 10);
    FakeStrength strength(Totals(0.25f, 0, 0, 0));
    EXPECT_EQ(DamageSystem::GetSkillAttr(hero, Buffs{}, &strength).Atk, 25);
    EXPECT_EQ(strength.calls, 1);
    FakeStrength* none = nullptr;
    // Skill buffs still count without a strength system: 20 + 0.5 x 20 = 30.
    EXPECT_EQ(DamageSystem::GetSkillAttr(hero, Buffs{{Attribute::Attack, 0.5f}}, none).Atk, 30);
}

// Armour is missing from the totals and appears twice among the buffs, so it goes from 0 to 0.5 to
// 0.75. These fractions are exact in binary, which lets the maps be compared with ==.
TEST(DamageBuffTotals, AddSkillBuffsStartsMissingKeysAtZero) {
    const BuffTotals totals = DamageSystem::AddSkillBuffs(
        {{Attribute::Attack, 0.25f}},
        Buffs{{Attribute::Attack, 0.25f}, {Attribute::Armor, 0.5f}, {Attribute::Armor, 0.25f}});
    const BuffTotals expected{{Attribute::Attack, 0.5f}, {Attribute::Armor, 0.75f}};
    EXPECT_EQ(totals, expected);
}

// A key that is missing from the totals leaves its field as it was, here armour and critical
// damage. Attack becomes 20 + 0.5 x 20 = 30 and the critical chance 0.1 + 0.5 = 0.6. The record is
// changed in place, so whoever needs the old values must copy it first.
TEST(DamageBuffTotals, ApplyWritesOnlyTheBuffedFieldsOfACopy) {
    MonsterAttr bullet;
    bullet.Atk = 20;
    bullet.Armor = 4;
    bullet.CritiDamage = 1.5f;
    bullet.CritiPer = 0.1f;
    bullet.Camp = 2;
    bullet.Hp = 33;
    DamageSystem::ApplyBuffTotals(bullet, {{Attribute::Attack, 0.5f}, {Attribute::Criti, 0.5f}});
    EXPECT_EQ(bullet.Atk, 30);
    EXPECT_EQ(bullet.Armor, 4);
    EXPECT_FLOAT_EQ(bullet.CritiDamage, 1.5f);
    EXPECT_FLOAT_EQ(bullet.CritiPer, 0.6f);
    EXPECT_EQ(bullet.Camp, 2);
    EXPECT_EQ(bullet.Hp, 33);
}

// A default-made record must be fully initialised, because code may read fields that were never
// set.
TEST(DamageRecords, AttributeRecordsStartEmpty) {
    const MonsterAttr monster;
    EXPECT_EQ(monster.OnlyId, 0);
    EXPECT_EQ(monster.Hp, 0);
    EXPECT_EQ(monster.CritiPer, 0.0f);
    EXPECT_TRUE(monster.Size.empty());
    EXPECT_FALSE(monster.IsDead);
    EXPECT_EQ(monster.Speed, 0);
    EXPECT_TRUE(monster.AttackRange.empty());
    EXPECT_EQ(monster.Exp, 0);
    EXPECT_EQ(monster.Gold, 0);
}

// Callers hold records as IAttr and cast to find the kind, which works only while IAttr has a
// virtual function. Deleting through the base pointer likewise needs its virtual destructor.
TEST(DamageRecords, AnActorRecordTellsItsKind) {
    std::unique_ptr<IAttr> monster = std::make_unique<MonsterAttr>();
    std::unique_ptr<IAttr> hero = std::make_unique<HeroAttr>();
    EXPECT_NE(dynamic_cast<MonsterAttr*>(monster.get()), nullptr);
    EXPECT_EQ(dynamic_cast<MonsterAttr*>(hero.get()), nullptr);
    EXPECT_NE(dynamic_cast<HeroAttr*>(hero.get()), nullptr);
}

// Offsets are signed, so a range can point to the negative side, as with Y = -2. The copy has to
// hold the same footprint in the same order.
TEST(DamageRecords, FootprintAndRangeKeepTheirOffsets) {
    MonsterAttr boss;
    boss.Size = {Coordinate{1, 0}, Coordinate{0, 1}, Coordinate{1, 1}};
    boss.AttackRange = {Coordinate{0, -2}};
    const MonsterAttr copy = boss;
    EXPECT_EQ(copy.Size, boss.Size);
    EXPECT_EQ(copy.AttackRange.front().X, 0);
    EXPECT_EQ(copy.AttackRange.front().Y, -2);
}

}  // namespace

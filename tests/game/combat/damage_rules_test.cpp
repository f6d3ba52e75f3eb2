/*
 * Checks the damage arithmetic of DamageSystem against tables of worked integers. The common shape
 * is attack minus armour, times the factors that apply (combo, distance, skill strength, critical
 * multiplier), rounded up and left negative when armour is higher. The roll is fixed through
 * kCriti and kPlain, so a table row can state a plain and a critical result for the same input.
 * FarTargetFactor and BreakArmor, which yield inputs for those formulas, have their own tables and
 * are also chained into a damage call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "game/Coordinate.h"
#include "game/role/IAttr.h"
#include "game/system/DamageSystem.h"

namespace {

using Tezmo::Attribute;
using Tezmo::BuffTotals;
using Tezmo::Coordinate;
using Tezmo::DamageSystem;
using Tezmo::IAttr;

// The roll is captured by value, so the returned source does not depend on the caller's variables
// and can live in the constants below.
DamageSystem::RollSource Always(int r) {
    return [r] { return r; };
}
// With CritiPer 0, roll 0 always crits and roll 99 never does.
const DamageSystem::RollSource kCriti = Always(0);
const DamageSystem::RollSource kPlain = Always(99);

IAttr Attr(int atk, float critiDamage) {
    IAttr attr;
    attr.Atk = atk;
    attr.CritiDamage = critiDamage;
    attr.CritiPer = 0.0f;
    return attr;
}

// Criti stays at 0 here, because kCriti and kPlain count on a total chance of 0.
BuffTotals Totals(float attack, float critiDamage) {
    return {{Attribute::Attack, attack},
            {Attribute::Armor, 0.0f},
            {Attribute::Criti, 0.0f},
            {Attribute::CritiDamage, critiDamage}};
}

// Combo factor of a chain of n cells, as the hero's combo widget yields it.
float Combo(int cells) {
    return 1.0f + 0.1f * static_cast<float>(cells);
}

struct HeroStrikeCase {
    const char* name;
    int atk;
    // A share of atk, not a flat amount: 0.25 on an attack of 20 adds 5.
    float attackTotal;
    float critiDamage;
    float critiDamageTotal;
    float combo;
    int armor;
    int plain;
    int critical;
};

class DamageHeroStrike : public ::testing::TestWithParam<HeroStrikeCase> {};

TEST_P(DamageHeroStrike, DealsTheCeiledProduct) {
    const HeroStrikeCase& c = GetParam();
    const IAttr hero = Attr(c.atk, c.critiDamage);
    const BuffTotals totals = Totals(c.attackTotal, c.critiDamageTotal);

    const auto plain = DamageSystem::HeroStrike(hero, totals, c.combo, c.armor, kPlain);
    EXPECT_FALSE(plain.IsCriti) << c.name;
    EXPECT_EQ(plain.Damage, c.plain) << c.name;

    const auto critical = DamageSystem::HeroStrike(hero, totals, c.combo, c.armor, kCriti);
    EXPECT_TRUE(critical.IsCriti) << c.name;
    EXPECT_EQ(critical.Damage, c.critical) << c.name;
}

// First row: 20 + ceil(0.25 * 20) is 25, less armour 5 is 20, and times 1.5 is 30. With armour 30
// the result is -10 and a critical makes it -15; nothing clamps it at zero. A critical damage
// total of 0.5 turns the multiplier 1.5 into 2.0, hence 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageHeroStrike,
    ::testing::Values(
        HeroStrikeCase{"attack total 0.25, armour 5, no combo", 20, 0.25f, 1.5f, 0.0f, Combo(0), 5,
                       20, 30},
        HeroStrikeCase{"same with a combo of 5", 20, 0.25f, 1.5f, 0.0f, Combo(5), 5, 30, 45},
        HeroStrikeCase{"armour above attack", 20, 0.0f, 1.5f, 0.0f, Combo(0), 30, -10, -15},
        HeroStrikeCase{"critical damage total adds to the multiplier", 20, 0.0f, 1.5f, 0.5f,
                       Combo(0), 0, 20, 40},
        // ceil(0.1f * 10) is 1 in float; a double product would give 2.
        HeroStrikeCase{"attack total stays single precision", 10, 0.1f, 1.5f, 0.0f, Combo(0), 0, 11,
                       17},
        // 1 + 0.1f * 3 is 1.29999995f; times 20 rounds to 26 in float.
        HeroStrikeCase{"combo of 3", 20, 0.0f, 1.5f, 0.0f, Combo(3), 0, 26, 39}));

struct ScaledCase {
    const char* name;
    int atk;
    int armor;
    // Read by the bullet tests alone; the monster rows leave it at 1.0 because MonsterStrike takes
    // no such argument.
    float farFactor;
    float combo;
    float critiDamage;
    int plain;
    int critical;
};

class DamageBulletHit : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(DamageBulletHit, DealsTheCeiledProduct) {
    const ScaledCase& c = GetParam();
    const IAttr attr = Attr(c.atk, c.critiDamage);
    const auto plain = DamageSystem::BulletHit(attr, c.farFactor, c.combo, c.armor, kPlain);
    EXPECT_EQ(plain.Damage, c.plain) << c.name;
    EXPECT_FALSE(plain.IsCriti) << c.name;
    const auto critical = DamageSystem::BulletHit(attr, c.farFactor, c.combo, c.armor, kCriti);
    EXPECT_EQ(critical.Damage, c.critical) << c.name;
    EXPECT_TRUE(critical.IsCriti) << c.name;
    // A blast takes no roll, so it has to match the bullet's plain result even though the attacker
    // has critical damage set.
    EXPECT_EQ(DamageSystem::BlastDamage(attr, c.farFactor, c.combo, c.armor), c.plain) << c.name;
}

// The far row with a combo is (20 - 4) * 1.5 * 1.5 = 36, doubled to 72 by a critical. In the
// fractions row 7 * 1.5 is 10.5 and goes up to 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageBulletHit,
    ::testing::Values(ScaledCase{"near", 20, 4, 1.0f, 1.0f, 2.0f, 16, 32},
                      ScaledCase{"far", 20, 4, 1.5f, 1.0f, 2.0f, 24, 48},
                      ScaledCase{"far with a combo", 20, 4, 1.5f, 1.5f, 2.0f, 36, 72},
                      ScaledCase{"fractions go up", 10, 3, 1.0f, 1.0f, 1.5f, 7, 11},
                      ScaledCase{"armour above attack", 10, 14, 1.0f, 1.0f, 1.5f, -4, -6}));

class DamageMonsterStrike : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(DamageMonsterStrike, DealsTheCeiledProduct) {
    const ScaledCase& c = GetParam();
    const IAttr attr = Attr(c.atk, c.critiDamage);
    EXPECT_EQ(DamageSystem::MonsterStrike(attr, c.combo, c.armor, kPlain).Damage, c.plain)
        << c.name;
    EXPECT_EQ(DamageSystem::MonsterStrike(attr, c.combo, c.armor, kCriti).Damage, c.critical)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageMonsterStrike,
                         ::testing::Values(ScaledCase{"plain", 12, 5, 1.0f, 1.0f, 1.5f, 7, 11},
                                           ScaledCase{"no armour", 8, 0, 1.0f, 1.0f, 2.0f, 8, 16},
                                           ScaledCase{"armour above attack", 12, 20, 1.0f, 1.0f,
                                                      1.5f, -8, -12}));

// The near target is one row and one column away, the far one two rows away in the same column.
// Armour 4 leaves a base of 16, and the factor 1 + 0.5 makes it 24.
TEST(DamageFarTarget, ExtraDamageMakesAFarHitOneAndAHalfTimesANearOne) {
    const IAttr bullet = Attr(20, 2.0f);
    const Coordinate shooter{5, 3};
    const float near = DamageSystem::FarTargetFactor(0.5f, shooter, Coordinate{4, 4});
    const float far = DamageSystem::FarTargetFactor(0.5f, shooter, Coordinate{3, 3});
    const int nearDamage = DamageSystem::BulletHit(bullet, near, 1.0f, 4, kPlain).Damage;
    const int farDamage = DamageSystem::BulletHit(bullet, far, 1.0f, 4, kPlain).Damage;
    EXPECT_EQ(nearDamage, 16);
    EXPECT_EQ(farDamage, 24);
}

struct FarCase {
    std::optional<float> strength;
    Coordinate target;
    float factor;
};

class DamageFarTargetFactor : public ::testing::TestWithParam<FarCase> {};

TEST_P(DamageFarTargetFactor, CountsCellsMoreThanOneRowOrColumnAwayAsFar) {
    const FarCase& c = GetParam();
    EXPECT_FLOAT_EQ(DamageSystem::FarTargetFactor(c.strength, Coordinate{5, 3}, c.target), c.factor)
        << c.target.X << "," << c.target.Y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamageFarTargetFactor,
    ::testing::Values(FarCase{std::nullopt, Coordinate{0, 0}, 1.0f},
                      FarCase{0.5f, Coordinate{5, 3}, 1.0f}, FarCase{0.5f, Coordinate{4, 4}, 1.0f},
                      FarCase{0.5f, Coordinate{6, 2}, 1.0f}, FarCase{0.5f, Coordinate{3, 3}, 1.5f},
                      FarCase{0.5f, Coordinate{7, 3}, 1.5f}, FarCase{0.5f, Coordinate{5, 5}, 1.5f},
                      FarCase{0.5f, Coordinate{5, 1}, 1.5f},
                      FarCase{0.8f, Coordinate{0, 6}, 1.8f}));

struct BreakCase {
    int armor;
    std::optional<float> strength;
    int broken;
};

class DamageBreakArmor : public ::testing::TestWithParam<BreakCase> {};

TEST_P(DamageBreakArmor, LeavesTheCeiledRest) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(DamageSystem::BreakArmor(c.armor, c.strength), c.broken) << c.armor;
}

// The rest is rounded up, in the target's favour: 1 * 0.7 leaves 1, and 5 * 0.5 = 2.5 leaves 3. A
// missing strength leaves the armour untouched, and a strength of 1.0 removes it whole.
INSTANTIATE_TEST_SUITE_P(Cases, DamageBreakArmor,
                         ::testing::Values(BreakCase{10, 0.3f, 7}, BreakCase{1, 0.3f, 1},
                                           BreakCase{10, std::nullopt, 10}, BreakCase{0, 0.3f, 0},
                                           BreakCase{10, 1.0f, 0}, BreakCase{5, 0.5f, 3}));

struct SkillCase {
    const char* name;
    int atk;
    int armor;
    float combo;
    float critiDamage;
    float strength;
    int whirlwind;
    int whirlwindCriti;
    int missile;
};

class DamageSkill : public ::testing::TestWithParam<SkillCase> {};

TEST_P(DamageSkill, WhirlwindAndMissileScaleByStrength) {
    const SkillCase& c = GetParam();
    const IAttr attr = Attr(c.atk, c.critiDamage);
    EXPECT_EQ(DamageSystem::WhirlwindDamage(attr, c.combo, c.armor, c.strength, false), c.whirlwind)
        << c.name;
    EXPECT_EQ(DamageSystem::WhirlwindDamage(attr, c.combo, c.armor, c.strength, true),
              c.whirlwindCriti)
        << c.name;
    EXPECT_EQ(DamageSystem::MissileDamage(attr, c.combo, c.armor, c.strength), c.missile) << c.name;
}

// First row: 13 * 1.2 = 15.6 gives 16, and times 1.5 is 23.4, which gives 24. The missile column
// equals the critical whirlwind in each row, since a missile applies critical damage without a
// flag or a roll.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageSkill,
    ::testing::Values(SkillCase{"broken armour 7", 20, 7, 1.0f, 1.5f, 1.2f, 16, 24, 24},
                      SkillCase{"with a combo of 5", 20, 7, 1.5f, 1.5f, 1.2f, 24, 36, 36},
                      SkillCase{"strength 1", 10, 0, 1.0f, 2.0f, 1.0f, 10, 20, 20},
                      SkillCase{"armour above attack", 5, 9, 1.0f, 1.5f, 1.0f, -4, -6, -6}));

// Armour 10 broken by 0.3 leaves 7, so the base rises from 10 to 13 and the result from 12 to 16.
// The caller has to break the armour first, as WhirlwindDamage works with the value it is given.
TEST(DamageSkill, BreakArmourFeedsTheSkillRules) {
    const IAttr attr = Attr(20, 1.5f);
    const int broken = DamageSystem::BreakArmor(10, 0.3f);
    EXPECT_EQ(DamageSystem::WhirlwindDamage(attr, 1.0f, broken, 1.2f, false), 16);
    EXPECT_EQ(DamageSystem::WhirlwindDamage(attr, 1.0f, 10, 1.2f, false), 12);
}

struct FixedCase {
    float per;
    int damage;
    int result;
};

class DamageFixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(DamageFixed, CeilsPerTimesDamage) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(DamageSystem::FixedDamage(c.per, c.damage), c.result) << c.per << "x" << c.damage;
}

// Rounding goes toward positive infinity, not away from zero: 10.5 becomes 11, but -1.5 becomes
// -1.
INSTANTIATE_TEST_SUITE_P(Cases, DamageFixed,
                         ::testing::Values(FixedCase{1.0f, 17, 17}, FixedCase{1.5f, 7, 11},
                                           FixedCase{0.5f, -3, -1}, FixedCase{1.0f, -10, -10},
                                           FixedCase{0.0f, 40, 0}));

TEST(DamageCeil, TakesTheSmallestIntegerNotBelow) {
    EXPECT_EQ(DamageSystem::Ceil(7.2f), 8);
    EXPECT_EQ(DamageSystem::Ceil(7.0f), 7);
    EXPECT_EQ(DamageSystem::Ceil(-7.2f), -7);
    EXPECT_EQ(DamageSystem::Ceil(0.0f), 0);
    // Converting a float outside the range of int is undefined behaviour in C++, so these inputs
    // must be settled before the cast: values too large or too small saturate at the int limits,
    // and NaN becomes 0.
    EXPECT_EQ(DamageSystem::Ceil(1e20f), INT_MAX);
    EXPECT_EQ(DamageSystem::Ceil(-1e20f), INT_MIN);
    EXPECT_EQ(DamageSystem::Ceil(std::nanf("")), 0);
}

// Level 0 yields the initial value alone; level 3 adds three steps of 0.1 to 0.5.
TEST(DamageStrength, IsInitValuePlusValueTimesLevel) {
    EXPECT_FLOAT_EQ(DamageSystem::Strength(0.5f, 0.1f, 3), 0.8f);
    EXPECT_FLOAT_EQ(DamageSystem::Strength(1.0f, 0.2f, 0), 1.0f);
    EXPECT_FLOAT_EQ(DamageSystem::Strength(0.0f, 0.25f, 4), 1.0f);
}

}  // namespace

/*
 * Pins down when a strike counts as critical and how many random numbers each DamageSystem call
 * consumes. The two parameterised suites sweep rolls 0 to 99 through the two chance checks, which
 * differ in rounding: the hero form rounds the percent up, the snapshot form does not. The
 * DamageRolls tests then show which form each strike uses, feeding it through FixedRoll. Others
 * reseed the shared engine::Random before each sequence, so that the draws of two runs can be
 * compared one by one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "game/role/IAttr.h"
#include "game/system/DamageSystem.h"

namespace {

using Tezmo::Attribute;
using Tezmo::BuffTotals;
using Tezmo::DamageSystem;
using Tezmo::IAttr;

// The highest roll that still crits; every roll up to it crits and none above.
struct HeroFormCase {
    float critiPer;
    float critiBuff;
    int lastCritiRoll;
};

class DamageHeroForm : public ::testing::TestWithParam<HeroFormCase> {};

TEST_P(DamageHeroForm, CritsOnRollsUpToTheCeiledPercent) {
    const HeroFormCase& c = GetParam();
    for (int r = 0; r < 100; ++r) {
        EXPECT_EQ(DamageSystem::IsCritiHeroForm(c.critiPer, c.critiBuff, r), r <= c.lastCritiRoll)
            << "c=" << c.critiPer << " b=" << c.critiBuff << " r=" << r;
    }
}

// The percent is (critiPer + critiBuff) * 100, rounded up: 0.255 gives 25.5, so 26 is the last
// critical roll. At 1.0 the ceiling is 100, but the expected value is 99 because the sweep stops
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageHeroForm,
    ::testing::Values(HeroFormCase{0.0f, 0.0f, 0}, HeroFormCase{0.25f, 0.0f, 25},
                      HeroFormCase{0.255f, 0.0f, 26},
                      // 0.3f * 100 is 30.0000019 in float: ceil 31.
                      HeroFormCase{0.3f, 0.0f, 31}, HeroFormCase{0.2f, 0.1f, 31},
                      HeroFormCase{0.1f, 0.0f, 10}, HeroFormCase{0.2f, 0.05f, 25},
                      HeroFormCase{0.0f, 0.5f, 50}, HeroFormCase{1.0f, 0.0f, 99}));

struct SnapshotFormCase {
    float critiPer;
    int lastCritiRoll;
};

class DamageSnapshotForm : public ::testing::TestWithParam<SnapshotFormCase> {};

TEST_P(DamageSnapshotForm, CritsOnRollsNotAboveThePercent) {
    const SnapshotFormCase& c = GetParam();
    for (int r = 0; r < 100; ++r) {
        EXPECT_EQ(DamageSystem::IsCritiSnapshotForm(c.critiPer, r), r <= c.lastCritiRoll)
            << "c=" << c.critiPer << " r=" << r;
    }
}

// Without rounding up, 0.255 means r <= 25.5, so 25 crits and 26 does not, while the hero form
// accepts 26. For 0.3f a product just above 30 makes no difference to a whole roll, so the edge is
// 30 here and 31 there.
INSTANTIATE_TEST_SUITE_P(Cases, DamageSnapshotForm,
                         ::testing::Values(SnapshotFormCase{0.0f, 0}, SnapshotFormCase{0.25f, 25},
                                           SnapshotFormCase{0.255f, 25}, SnapshotFormCase{0.3f, 30},
                                           SnapshotFormCase{0.1f, 10}, SnapshotFormCase{1.0f, 99}));

// A roll source that always gives r and counts how often it was asked.
struct FixedRoll {
    int r = 0;
    int draws = 0;
    // The lambda holds a pointer to this object, so a later change of r reaches sources already
    // made, and the object must outlive them and stay in place.
    DamageSystem::RollSource Source() {
        return [this] {
            ++draws;
            return r;
        };
    }
};

IAttr Attacker(float critiPer) {
    IAttr attr;
    attr.Atk = 20;
    attr.CritiDamage = 2.0f;
    attr.CritiPer = critiPer;
    return attr;
}

const BuffTotals kNoBuffs{{Attribute::Attack, 0.0f},
                          {Attribute::Armor, 0.0f},
                          {Attribute::Criti, 0.0f},
                          {Attribute::CritiDamage, 0.0f}};

TEST(DamageRolls, HeroStrikeUsesTheHeroFormWithTheCritiTotal) {
    const IAttr hero = Attacker(0.255f);
    FixedRoll roll{26};
    EXPECT_TRUE(DamageSystem::HeroStrike(hero, kNoBuffs, 1.0f, 0, roll.Source()).IsCriti);
    roll.r = 27;
    EXPECT_FALSE(DamageSystem::HeroStrike(hero, kNoBuffs, 1.0f, 0, roll.Source()).IsCriti);

    // The Criti total is added to the hero's own chance before rounding: 0.255 + 0.25 is 50.5
    // percent, which goes up to 51.
    BuffTotals buffed = kNoBuffs;
    buffed[Attribute::Criti] = 0.25f;
    roll.r = 51;
    EXPECT_TRUE(DamageSystem::HeroStrike(hero, buffed, 1.0f, 0, roll.Source()).IsCriti);
    roll.r = 52;
    EXPECT_FALSE(DamageSystem::HeroStrike(hero, buffed, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_EQ(roll.draws, 4);
}

TEST(DamageRolls, BulletAndMonsterStrikesUseTheSnapshotForm) {
    const IAttr attr = Attacker(0.255f);
    FixedRoll roll{25};
    EXPECT_TRUE(DamageSystem::BulletHit(attr, 1.0f, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_TRUE(DamageSystem::MonsterStrike(attr, 1.0f, 0, roll.Source()).IsCriti);
    // RollSnapshot makes the same decision without computing damage, and costs one draw like a
    // full strike.
    EXPECT_TRUE(DamageSystem::RollSnapshot(attr, roll.Source()));
    roll.r = 26;
    EXPECT_FALSE(DamageSystem::BulletHit(attr, 1.0f, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_FALSE(DamageSystem::MonsterStrike(attr, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_FALSE(DamageSystem::RollSnapshot(attr, roll.Source()));
    EXPECT_EQ(roll.draws, 6);
}

// The comparison includes the limit itself, so a chance of 0 still accepts roll 0, one roll in a
// hundred.
TEST(DamageRolls, ZeroChanceStillCritsOnRollZeroInEveryForm) {
    const IAttr attr = Attacker(0.0f);
    FixedRoll roll{0};
    EXPECT_TRUE(DamageSystem::HeroStrike(attr, kNoBuffs, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_TRUE(DamageSystem::BulletHit(attr, 1.0f, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_TRUE(DamageSystem::MonsterStrike(attr, 1.0f, 0, roll.Source()).IsCriti);
    roll.r = 1;
    EXPECT_FALSE(DamageSystem::HeroStrike(attr, kNoBuffs, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_FALSE(DamageSystem::BulletHit(attr, 1.0f, 1.0f, 0, roll.Source()).IsCriti);
    EXPECT_FALSE(DamageSystem::MonsterStrike(attr, 1.0f, 0, roll.Source()).IsCriti);
}

TEST(DamageRolls, DefaultRollIsOneDrawFromTheGameRandomSource) {
    engine::Random::Seed(77);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i)
        expected.push_back(engine::Random::Range(0, 100));

    // The same seed replays the sequence, so equal vectors mean that each DrawRoll takes one
    // Range(0, 100) value and passes it on unchanged.
    engine::Random::Seed(77);
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.push_back(DamageSystem::DrawRoll());
    EXPECT_EQ(drawn, expected);
    for (const int r : drawn) {
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 99);
    }
}

TEST(DamageRolls, EachStrikeWithTheDefaultSourceDrawsExactlyOnce) {
    engine::Random::Seed(5);
    std::vector<int> sequence;
    for (int i = 0; i < 4; ++i)
        sequence.push_back(engine::Random::Range(0, 100));

    const IAttr attr = Attacker(0.5f);
    engine::Random::Seed(5);
    DamageSystem::HeroStrike(attr, kNoBuffs, 1.0f, 0);
    DamageSystem::BulletHit(attr, 1.0f, 1.0f, 0);
    DamageSystem::MonsterStrike(attr, 1.0f, 0);
    // The three strikes should have used up the first three values, which leaves the fourth, index
    // 3, as the next draw.
    EXPECT_EQ(engine::Random::Range(0, 100), sequence[3]);
}

TEST(DamageRolls, BlastMissileAndWhirlwindDamageNeverRoll) {
    engine::Random::Seed(9);
    const int first = engine::Random::Range(0, 100);
    const IAttr attr = Attacker(0.5f);
    engine::Random::Seed(9);
    DamageSystem::BlastDamage(attr, 1.0f, 1.0f, 0);
    DamageSystem::MissileDamage(attr, 1.0f, 0, 1.0f);
    DamageSystem::WhirlwindDamage(attr, 1.0f, 0, 1.0f, true);
    DamageSystem::FixedDamage(1.0f, 5);
    // Had one of the four calls drawn, the next value would come from further along the sequence.
    // Whirlwind gets its critical flag as an argument instead of rolling.
    EXPECT_EQ(engine::Random::Range(0, 100), first);
}

}  // namespace

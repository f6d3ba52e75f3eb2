/*
 * Covers the step from a computed blow to the object that takes it, and the records and enums used
 * along the way. The fixture tests build GameObjects, read armour with GetArmorOf, compute a
 * strike, wrap it in a DamageInfo and deliver it through the IHit component. The DamageRecords
 * tests check default and cell values without creating an engine, and the enum test ties
 * enumerators to their numbers and names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "game/role/ChainParam.h"
#include "game/role/DamageInfo.h"
#include "game/role/HitInfo.h"
#include "game/role/IArmor.h"
#include "game/role/IAttr.h"
#include "game/role/IHit.h"
#include "game/system/DamageSystem.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Tezmo::Attribute;
using Tezmo::BuffTotals;
using Tezmo::DamageInfo;
using Tezmo::DamageSystem;
using Tezmo::IAttr;

// A target that reports armour and keeps every blow it takes.
class FakeTarget : public engine::Component, public Tezmo::IHit, public Tezmo::IArmor {
public:
    int armor = 0;
    std::vector<DamageInfo> blows;

    // Stores a copy in arrival order, so a test can read the blow after the call has returned.
    void Hit(const DamageInfo& info) override { blows.push_back(info); }
    int GetArmor() const override { return armor; }
};

// A brick: it can be struck but has no armour.
class FakeBrick : public engine::Component, public Tezmo::IHit {
public:
    int hits = 0;
    void Hit(const DamageInfo&) override { ++hits; }
};

class DamageTarget : public ::testing::Test {
protected:
    // The engine exists before a test body creates its first GameObject and is reset after the
    // body, so raw object pointers should not be kept beyond it.
    void SetUp() override { _engine = std::make_unique<engine::Engine>(); }
    void TearDown() override { _engine.reset(); }

    std::unique_ptr<engine::Engine> _engine;
};

// With an attack of 20 the 0.25 adds 5, giving 25.
const BuffTotals kTotals{{Attribute::Attack, 0.25f},
                         {Attribute::Armor, 0.0f},
                         {Attribute::Criti, 0.0f},
                         {Attribute::CritiDamage, 0.0f}};

// A chance of 0 lets the test's fixed roll decide: 0 crits, 99 does not.
IAttr Hero() {
    IAttr hero;
    hero.Atk = 20;
    hero.CritiDamage = 1.5f;
    hero.CritiPer = 0.0f;
    return hero;
}

// A target without IArmor and a null target both count as armour 0, so a caller can pass the
// result to a strike without checking first.
TEST_F(DamageTarget, ArmourTermIsTheTargetsArmourOrZero) {
    GameObject* monster = GameObject::Create("monster");
    monster->AddComponent<FakeTarget>()->armor = 5;
    GameObject* brick = GameObject::Create("brick");
    brick->AddComponent<FakeBrick>();
    EXPECT_EQ(DamageSystem::GetArmorOf(monster), 5);
    EXPECT_EQ(DamageSystem::GetArmorOf(brick), 0);
    EXPECT_EQ(DamageSystem::GetArmorOf(nullptr), 0);
}

TEST_F(DamageTarget, AStrikeReachesTheTargetAsComputedEvenBelowZero) {
    GameObject* heroObject = GameObject::Create("hero");
    GameObject* monster = GameObject::Create("monster");
    auto* target = monster->AddComponent<FakeTarget>();
    target->armor = 30;

    // Empty totals act as no bonuses, so this is 20 - 30 = -10, and the negative number passes
    // through DamageInfo and Hit unclamped.
    const auto blow = DamageSystem::HeroStrike(
        Hero(), BuffTotals{}, 1.0f, DamageSystem::GetArmorOf(monster), [] { return 99; });
    // The lookup finds the component through its IHit base, so the sender does not need the
    // concrete type.
    monster->GetComponent<Tezmo::IHit>()->Hit(DamageInfo(heroObject, blow.Damage, blow.IsCriti));

    ASSERT_EQ(target->blows.size(), 1u);
    EXPECT_EQ(target->blows[0].Damage, -10);
    EXPECT_FALSE(target->blows[0].IsCriti);
    EXPECT_EQ(target->blows[0].Atker.Get(), heroObject);
}

TEST_F(DamageTarget, ABrickWithoutArmourTakesTheFullStrike) {
    GameObject* brick = GameObject::Create("brick");
    auto* piece = brick->AddComponent<FakeBrick>();
    const auto blow = DamageSystem::HeroStrike(Hero(), kTotals, 1.0f,
                                               DamageSystem::GetArmorOf(brick), [] { return 0; });
    EXPECT_EQ(blow.Damage, 38);  // ceil(1.5 * 25)
    EXPECT_TRUE(blow.IsCriti);
    // A DamageInfo may have a null attacker; the brick is hit all the same.
    brick->GetComponent<Tezmo::IHit>()->Hit(DamageInfo(nullptr, blow.Damage, blow.IsCriti));
    EXPECT_EQ(piece->hits, 1);
}

TEST_F(DamageTarget, BlowRecordsReadTheirAttackerAsGoneOnceDestroyed) {
    GameObject* heroObject = GameObject::Create("hero");
    const DamageInfo info(heroObject, 12, true);
    const Tezmo::HitInfo shown(heroObject, 0, true);
    EXPECT_EQ(info.Damage, 12);
    EXPECT_TRUE(info.IsCriti);
    EXPECT_EQ(shown.Hiter.Get(), heroObject);
    // Both records are const and are not touched here, yet their attacker turns false: they hold a
    // reference that knows whether the object still lives, not a bare pointer. Code that uses the
    // attacker later has to test it first.
    GameObject::DestroyImmediate(heroObject);
    EXPECT_FALSE(info.Atker);
    EXPECT_FALSE(shown.Hiter);
}

TEST(DamageRecords, DefaultBlowRecordsAreEmpty) {
    const DamageInfo info;
    EXPECT_FALSE(info.Atker);
    EXPECT_EQ(info.Damage, 0);
    EXPECT_FALSE(info.IsCriti);
    const Tezmo::HitInfo shown;
    EXPECT_FALSE(shown.Hiter);
    EXPECT_EQ(shown.Damage, 0);
}

TEST(DamageRecords, ANewChainParamStartsWithEmptyLists) {
    const Tezmo::ChainParam param;
    EXPECT_FALSE(param.Attacker);
    EXPECT_FALSE(param.Target);
    // The default is an ordinary coordinate, so the value alone does not tell an unset record from
    // one that names cell (0, 0).
    EXPECT_EQ(param.Coordinate, Tezmo::Coordinate(0, 0));
    EXPECT_TRUE(param.Targets.empty());
    EXPECT_EQ(param.Damage, 0);
    EXPECT_EQ(param.Attr.Atk, 0);
    EXPECT_TRUE(param.Buffs.empty());
    EXPECT_TRUE(param.Chains.empty());
    EXPECT_FALSE(param.IsCriti);
}

TEST(DamageRecords, ACoordinateIsBuiltFromRowAndColumn) {
    constexpr Tezmo::Coordinate cell(10, 3);
    EXPECT_EQ(cell.X, 10);
    EXPECT_EQ(cell.Y, 3);
    // Row comes first; swapped arguments compile without complaint and name another cell.
    EXPECT_NE(cell, Tezmo::Coordinate(3, 10));
    EXPECT_EQ(cell, Tezmo::Coordinate(10, 3));
}

template <class E>
struct EnumCase {
    E value;
    int number;
    const char* name;
};

// E cannot be deduced from the nested braces at the calls, so each call names it, as in
// ExpectValues<ColorType>.
template <class E>
void ExpectValues(const std::vector<EnumCase<E>>& cases) {
    for (const EnumCase<E>& c : cases) {
        EXPECT_EQ(static_cast<int>(c.value), c.number) << c.name;
        EXPECT_EQ(Tezmo::NameOf(c.value), c.name);
    }
}

// Reordering enumerators or inserting one in the middle shifts numbers and fails here.
// ActionSequence starts at 1, so a zeroed value is none of the members listed; ColorType::None is
// 5, so a zeroed ColorType is Red and not None.
TEST(DamageEnums, ValuesAndNamesAreTheStoredOnes) {
    using namespace Tezmo;
    ExpectValues<ColorType>({{ColorType::Red, 0, "Red"},
                             {ColorType::Yellow, 1, "Yellow"},
                             {ColorType::Blue, 2, "Blue"},
                             {ColorType::Green, 3, "Green"},
                             {ColorType::Purple, 4, "Purple"},
                             {ColorType::None, 5, "None"}});
    ExpectValues<ActionSequence>({{ActionSequence::Player, 1, "Player"},
                                  {ActionSequence::Monster, 2, "Monster"},
                                  {ActionSequence::Other, 3, "Other"}});
    ExpectValues<FsmState>({{FsmState::Idle, 0, "Idle"},
                            {FsmState::Move, 1, "Move"},
                            {FsmState::Attack, 2, "Attack"},
                            {FsmState::Hit, 3, "Hit"}});
    ExpectValues<Diretion>({{Diretion::Upper, 0, "Upper"},
                            {Diretion::Lower, 1, "Lower"},
                            {Diretion::Left, 2, "Left"},
                            {Diretion::Right, 3, "Right"}});
    ExpectValues<Attribute>({{Attribute::Attack, 0, "Attack"},
                             {Attribute::Armor, 1, "Armor"},
                             {Attribute::Health, 2, "Health"},
                             {Attribute::Criti, 3, "Criti"},
                             {Attribute::CritiDamage, 4, "CritiDamage"}});
    ExpectValues<RoleType>({{RoleType::Monster, 0, "Monster"},
                            {RoleType::Boss, 1, "Boss"},
                            {RoleType::Hero, 2, "Hero"}});
    ExpectValues<FocusStatus>({{FocusStatus::Normal, 0, "Normal"},
                               {FocusStatus::HighLight, 1, "HighLight"},
                               {FocusStatus::Invisibility, 2, "Invisibility"}});
    // A number with no enumerator gives an empty name.
    EXPECT_EQ(NameOf(static_cast<ColorType>(9)), "");
}

}  // namespace

/*
 * Checks how gains of a strength turn into levels and objects, and which class the factory makes
 * for an id. A gain sets the level and asks the factory for a prop, buff, skill or chain, and the
 * two can differ: a level may exist with no object behind it. The tests fill the skill table
 * before Init and read the outcome back through the system's getters. OnRelease has to end the
 * life of what the system holds, including chains that a higher level has already replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StrengthFixture.h"
#include "engine/platform/Log.h"
#include "game/role/ChainParam.h"
#include "game/role/Skill/IBuff.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IProp.h"
#include "game/role/Skill/IStartChain.h"
#include "game/role/Skill/NormalBuff.h"
#include "game/role/Skill/PropGold.h"
#include "game/role/Skill/PropHp.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/system/StrengthFactory.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::StrengthTesting {
namespace {

struct LevelCase {
    std::string name;
    Row row;
    std::vector<int> gains;  // addLv of each gain, in order
    // Zero for a strength that was never gained.
    int level;
    size_t buffs;  // NormalBuffs active afterwards
};

class StrengthLevels : public StrengthTest, public ::testing::WithParamInterface<LevelCase> {};

// With a positive MaxNum a gain adds its addLv to the level. With a MaxNum of zero or less the
// level stays at 1 however often the strength is gained, and a normal buff is added each time
// instead.
TEST_P(StrengthLevels, RaiseByTheRecordsMaxNum) {
    const LevelCase& c = GetParam();
    UseSkills({NormalAttackRow(), c.row});
    StrengthSystem system;
    system.Init(nullptr);
    for (const int add : c.gains)
        system.SetStrengthLv(c.row.Id, add);
    EXPECT_EQ(system.GetStrengLv(c.row.Id), c.level);
    EXPECT_EQ(system.GetBuffs().size(), c.buffs);
}

// Four gains under a MaxNum of 3 reach level 4, because SetStrengthLv does not clamp; the limit
// takes effect when strengths are offered. Three gains of strength 3, which has no MaxNum, leave
// level 1 but three buffs running side by side. A first gain of 2 starts at level 2, not at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthLevels,
    ::testing::Values(
        LevelCase{"never_gained", Row{.Id = 3, .Value = 0.1f, .ActionLevel = 3}, {}, 0, 0},
        LevelCase{"with_max_rises", Row{.Id = 8, .Value = 0.1f, .MaxNum = 3}, {1, 1}, 2, 0},
        LevelCase{"max_is_not_a_cap_on_gains", Row{.Id = 8, .MaxNum = 3}, {1, 1, 1, 1}, 4, 0},
        LevelCase{"first_gain_takes_addLv", Row{.Id = 8, .MaxNum = 3}, {2}, 2, 0},
        LevelCase{
            "without_max_stays", Row{.Id = 3, .Value = 0.1f, .ActionLevel = 3}, {1, 1, 1}, 1, 3},
        LevelCase{"negative_max_stays", Row{.Id = 4, .MaxNum = -1, .ActionLevel = 3}, {1, 1}, 1, 2},
        LevelCase{"chain_without_class_keeps_its_level",
                  Row{.Id = 9, .Type = 4, .MaxNum = 3},
                  {1, 1},
                  2,
                  0}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST_F(StrengthTest, InitGrantsTheNormalAttackAndNoBuffs) {
    UseSkills({NormalAttackRow()});
    StrengthSystem system;
    system.Init(nullptr);
    EXPECT_EQ(system.GetStrengLv(7), 1);
    // The comparison covers the keys as well as the values, so all four totals must be present at
    // zero before any buff exists. Callers can then look up an attribute without testing for it.
    const BuffTotals totals = system.GetBuffValue();
    EXPECT_EQ(totals, (BuffTotals{{Attribute::Attack, 0.0f},
                                  {Attribute::Armor, 0.0f},
                                  {Attribute::Criti, 0.0f},
                                  {Attribute::CritiDamage, 0.0f}}));
    EXPECT_TRUE(system.GetChains().empty());
}

TEST_F(StrengthTest, AMissingRecordIsLoggedAndChangesNothing) {
    UseSkills({NormalAttackRow()});
    StrengthSystem system;
    system.Init(nullptr);
    engine::LogCapture logs;
    system.SetStrengthLv(42, 1);
    EXPECT_EQ(system.GetStrengLv(42), 0);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no HeroSkillData record 42"));
}

TEST_F(StrengthTest, AnIdItsKindDoesNotListIsLoggedAndSkipped) {
    // A buff record whose id the buff factory does not know.
    UseSkills({NormalAttackRow(), Row{.Id = 40, .Type = 2, .Value = 0.5f}});
    StrengthSystem system;
    system.Init(nullptr);
    engine::LogCapture logs;
    system.SetStrengthLv(40, 1);
    // The level is kept even though the factory returned no buff, so a level above zero does not
    // prove that an object was made.
    EXPECT_EQ(system.GetStrengLv(40), 1);
    EXPECT_TRUE(system.GetBuffs().empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "buff 40 is unknown"));
}

TEST_F(StrengthTest, ReleaseDropsEverything) {
    UseSkills({NormalAttackRow(), Row{.Id = 3, .Value = 0.2f, .ActionLevel = 3}});
    StrengthSystem system;
    system.Init(nullptr);
    system.SetStrengthLv(3, 1);
    // This extra reference keeps the buff alive past the release, which lets the test see that
    // OnRelease resets the buff itself, down to id 0, and does not merely drop it from the list.
    const std::shared_ptr<IBuff> buff = system.GetBuffs().front();
    system.OnRelease();
    EXPECT_EQ(system.GetStrengLv(7), 0);
    EXPECT_TRUE(system.GetBuffs().empty());
    EXPECT_TRUE(system.GetSkills().empty());
    EXPECT_EQ(buff->GetBuffId(), 0);
    // A released system no longer grants anything.
    system.SetStrengthLv(3, 1);
    // The record for strength 3 is still in the table, so the refusal comes from the released
    // state and not from a missing row.
    EXPECT_TRUE(system.GetBuffs().empty());
}

// A start chain keeps the chain list it fired with, and that list holds the chain itself: a
// chain a higher level replaced must still be released with the battle, or it outlives it.
TEST_F(StrengthTest, AChainReplacedAfterFiringIsReleasedWithTheBattle) {
    UseSkills({NormalAttackRow(),
               Row{.Id = 11, .Type = 4, .InitValue = 1.0f, .MaxNum = 3, .PreID = "7"}});
    StrengthSystem system;
    system.Init(nullptr);
    system.SetStrengthLv(11, 1);
    // A weak pointer, so that the test does not keep the chain alive and can tell when the last
    // owner lets go.
    std::weak_ptr<IChain> first = system.GetChains().front();
    ChainParam param;
    // The list handed to StartChain contains the chain that is being started, which is how the
    // chain comes to own itself.
    param.Chains = system.GetChains();
    dynamic_cast<IStartChain&>(*first.lock()).StartChain(param);
    // Drops the test's own strong references. Otherwise the final check would fail even when the
    // system had released the chain properly.
    param.Chains.clear();

    // MaxNum is 3, so this gain raises the level to 2 and puts a new chain object in the list. The
    // first one now lives on only through the list it stored when it fired.
    system.SetStrengthLv(11, 1);
    ASSERT_EQ(system.GetChains().size(), 1u);
    EXPECT_NE(system.GetChains().front(), first.lock());
    EXPECT_FALSE(first.expired()) << "bullets fired at the first level may still need it";

    // Clearing the current chains alone would not free the first one, since it is no longer among
    // them; the release has to reach it and break its hold on itself.
    system.OnRelease();
    EXPECT_TRUE(first.expired());
}

// What the factory makes of each id.
struct FactoryCase {
    int id;
    const char* kind;  // "prop", "normal", "skill buff" or "none"
    Attribute attribute;
};

class StrengthFactoryIds : public StrengthTest, public ::testing::WithParamInterface<FactoryCase> {
protected:
    void SetUp() override {
        StrengthTest::SetUp();
        std::vector<Row> rows;
        // All rows carry the same numbers, so a difference in a buff's value can only come from
        // its class. Id 20 gets no row and stands for an id outside the table.
        for (int id = 1; id <= 19; ++id)
            rows.push_back(Row{.Id = id, .InitValue = 0.5f, .Value = 0.25f, .ActionLevel = 2});
        UseSkills(rows);
    }
};

TEST_P(StrengthFactoryIds, MakesTheClassOfTheId) {
    const FactoryCase& c = GetParam();
    const StrengthFactory factory;
    const std::string kind = c.kind;
    const std::unique_ptr<IProp> prop = factory.GetProp(c.id, 1);
    // Level 2 separates the two buff classes: a normal buff ignores the level and gives 0.25, a
    // skill buff gives 1.0.
    const std::shared_ptr<IBuff> buff = factory.GetBuff(c.id, 2);
    EXPECT_EQ(prop != nullptr, kind == "gold" || kind == "hp");
    if (kind == "gold") {
        EXPECT_NE(dynamic_cast<PropGold*>(prop.get()), nullptr);
    }
    if (kind == "hp") {
        EXPECT_NE(dynamic_cast<PropHp*>(prop.get()), nullptr);
    }
    if (prop) {
        ASSERT_NE(prop->Record(), nullptr);
        EXPECT_EQ(prop->Record()->Id, c.id);
    }

    EXPECT_EQ(buff != nullptr, kind == "normal" || kind == "skill buff");
    // For ids that make no buff the attribute in the case is a filler and is not compared.
    if (!buff) return;
    EXPECT_EQ(buff->GetBuffId(), c.id);
    EXPECT_EQ(buff->GetAttribute(), c.attribute);
    if (kind == "normal") {
        auto* normal = dynamic_cast<NormalBuff*>(buff.get());
        ASSERT_NE(normal, nullptr);
        // The record's Value, whatever the level; ActionLevel waves.
        EXPECT_FLOAT_EQ(normal->GetValue(), 0.25f);
        EXPECT_EQ(normal->Wave, 2);
    } else {
        ASSERT_NE(dynamic_cast<SkillBuff*>(buff.get()), nullptr);
        EXPECT_FLOAT_EQ(buff->GetValue(), 1.0f);  // 0.5 + 0.25 * 2
    }
}

// Ids 7 and 9 give neither prop nor buff because they are a skill and a chain, which the factory
// makes through other methods.
INSTANTIATE_TEST_SUITE_P(Ids, StrengthFactoryIds,
                         ::testing::Values(FactoryCase{1, "gold", Attribute::Attack},
                                           FactoryCase{2, "hp", Attribute::Attack},
                                           FactoryCase{3, "normal", Attribute::Attack},
                                           FactoryCase{4, "normal", Attribute::Armor},
                                           FactoryCase{5, "normal", Attribute::Criti},
                                           FactoryCase{6, "normal", Attribute::CritiDamage},
                                           FactoryCase{7, "none", Attribute::Attack},
                                           FactoryCase{8, "skill buff", Attribute::Criti},
                                           FactoryCase{9, "none", Attribute::Attack},
                                           FactoryCase{17, "skill buff", Attribute::CritiDamage},
                                           FactoryCase{20, "none", Attribute::Attack}));

TEST_F(StrengthTest, FactoryKnowsEverySkillAndChainAndLogsOtherIds) {
    // The table holds just the normal attack, yet the other skills and chains are still made. Null
    // from these two methods therefore means an id of the wrong kind, not a missing record.
    UseSkills({NormalAttackRow()});
    const StrengthFactory factory;
    engine::LogCapture logs;
    for (int id : {7, 14, 15}) {
        EXPECT_NE(factory.GetSkill(id, 1), nullptr) << id;
    }
    for (int id : {9, 10, 11, 12, 13, 16, 18, 19}) {
        EXPECT_NE(factory.GetChain(id, 1), nullptr) << id;
    }
    // Id 13 is a chain and id 3 a buff. Each method accepts the ids of its own kind and answers
    // others with null and a warning.
    EXPECT_EQ(factory.GetSkill(13, 1), nullptr);
    EXPECT_EQ(factory.GetChain(3, 1), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "skill 13 is unknown"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "chain 3 is unknown"));
}

// Text that holds no number reads as 0 instead of throwing, and names of enum values match
// whatever their case.
TEST(StrengthTypeConvert, ReadsTextsAsValues) {
    EXPECT_EQ(StrengthFactory::TypeConvert<int>("42"), 42);
    EXPECT_EQ(StrengthFactory::TypeConvert<int>("  "), 0);
    EXPECT_EQ(StrengthFactory::TypeConvert<int>("x"), 0);
    EXPECT_FLOAT_EQ(StrengthFactory::TypeConvert<float>("0.25"), 0.25f);
    EXPECT_EQ(StrengthFactory::TypeConvert<std::string>("abc"), "abc");
    EXPECT_EQ(StrengthFactory::TypeConvert<Attribute>("critidamage"), Attribute::CritiDamage);
    EXPECT_EQ(StrengthFactory::TypeConvert<Attribute>("ARMOR"), Attribute::Armor);
    EXPECT_EQ(StrengthFactory::TypeConvert<Attribute>(""), Attribute::Attack);
    EXPECT_EQ(StrengthFactory::TypeConvert<ColorType>("purple"), ColorType::Purple);
}

}  // namespace
}  // namespace Tezmo::StrengthTesting

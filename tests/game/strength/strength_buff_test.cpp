/*
 * Drives a strength system through gains and wave changes and compares its buff totals with the
 * attribute messages it sends. The fixture puts a small skill table in place before Init, because
 * Init grants strength 7 from that table. Timed buffs count in the totals and drop out as
 * UpdateWave is called, while skill buffs stay out of them and act through a skill's own list. The
 * last tests use a bare skill, which combines its own buffs with the totals of the object that
 * released it.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "StrengthFixture.h"
#include "common/MessageType.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/Skill/NormalBuff.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/system/GrowupSystem.h"
#include "game/system/StrengthSystem.h"

namespace Tezmo::StrengthTesting {
namespace {

struct AttrUpdate {
    Attribute attribute;
    float total;
    bool flag;
    // Compares the floats exactly, so an expected total has to be the very float the system
    // arrives at, not one merely close to it.
    bool operator==(const AttrUpdate&) const = default;
};

// any_cast throws when a payload holds another type and at throws when it is too short, so the
// layout of attribute, float and bool is checked along with the values.
std::vector<AttrUpdate> Updates(const MessageLog& log) {
    std::vector<AttrUpdate> updates;
    for (const MessageData& data : log.Payloads()) {
        updates.push_back({std::any_cast<Attribute>(data.at(0)), std::any_cast<float>(data.at(1)),
                           std::any_cast<bool>(data.at(2))});
    }
    return updates;
}

// One change of the buffs sends four messages in this order, also for the totals that did not
// move.
std::vector<AttrUpdate> Report(float attack, float armor, float criti, float critiDamage) {
    return {{Attribute::Attack, attack, true},
            {Attribute::Armor, armor, true},
            {Attribute::Criti, criti, true},
            {Attribute::CritiDamage, critiDamage, true}};
}

class StrengthBuffs : public StrengthTest {
protected:
    void SetUp() override {
        StrengthTest::SetUp();
        UseSkills(
            {NormalAttackRow(), Row{.Id = 3, .Value = 0.2f, .ActionLevel = 3},
             Row{.Id = 4, .Value = 0.5f, .ActionLevel = 3},
             Row{.Id = 5, .Value = 0.1f, .ActionLevel = 1},
             Row{.Id = 6, .Value = 0.5f, .ActionLevel = 2},
             Row{.Id = 8, .Value = 0.08f, .MaxNum = 3, .PreID = "7#14#15"},
             Row{.Id = 17, .InitValue = 0.5f, .Value = 0.25f, .MaxNum = 3, .PreID = "7#14#15"}});
        _system.Init(nullptr);
    }
    float Total(Attribute attribute) const { return _system.GetBuffValue().at(attribute); }

    StrengthSystem _system;
};

TEST_F(StrengthBuffs, AGainReportsAllFourTotalsInOrder) {
    MessageLog log(MessageType::LOCAL_ATTR_UPDATE);
    _system.SetStrengthLv(3, 1);
    EXPECT_EQ(Updates(log), Report(0.2f, 0, 0, 0));
    log.Clear();
    _system.SetStrengthLv(4, 1);
    EXPECT_EQ(Updates(log), Report(0.2f, 0.5f, 0, 0));
}

TEST_F(StrengthBuffs, ABuffLastsItsActionLevelInWaveChanges) {
    // Gained in wave 4 with ActionLevel 3: waves 4, 5 and 6, gone when wave 7 begins.
    _system.SetStrengthLv(3, 1);
    // The log starts after the gain, so the gain's own four messages do not spoil the check that
    // waves 5 and 6 send nothing.
    MessageLog log(MessageType::LOCAL_ATTR_UPDATE);
    for (const int wave : {5, 6}) {
        _system.UpdateWave(wave);
        EXPECT_FLOAT_EQ(Total(Attribute::Attack), 0.2f) << wave;
    }
    EXPECT_TRUE(log.Empty());
    _system.UpdateWave(7);
    EXPECT_FLOAT_EQ(Total(Attribute::Attack), 0.0f);
    EXPECT_TRUE(_system.GetBuffs().empty());
    EXPECT_EQ(Updates(log), Report(0, 0, 0, 0));
}

TEST_F(StrengthBuffs, GainsOfOneBuffAddUpAndExpireEachOnItsOwn) {
    _system.SetStrengthLv(6, 1);  // ActionLevel 2
    // Uses up one of the first gain's two waves. The gains are now out of step: the first ends at
    // wave 3, the second at wave 4.
    _system.UpdateWave(2);
    _system.SetStrengthLv(6, 1);
    // The row sets no MaxNum, so the second gain leaves the level at 1 and adds another buff
    // instead: 0.5 + 0.5 = 1.0.
    EXPECT_EQ(_system.GetStrengLv(6), 1);
    EXPECT_EQ(_system.GetBuffs().size(), 2u);
    EXPECT_FLOAT_EQ(Total(Attribute::CritiDamage), 1.0f);

    MessageLog log(MessageType::LOCAL_ATTR_UPDATE);
    _system.UpdateWave(3);
    EXPECT_FLOAT_EQ(Total(Attribute::CritiDamage), 0.5f);
    EXPECT_EQ(Updates(log), Report(0, 0, 0, 0.5f));
    _system.UpdateWave(4);
    EXPECT_FLOAT_EQ(Total(Attribute::CritiDamage), 0.0f);
}

TEST_F(StrengthBuffs, SeveralBuffsEndingInOneWaveReportOnceEach) {
    _system.SetStrengthLv(5, 1);  // ActionLevel 1
    _system.SetStrengthLv(5, 1);
    _system.SetStrengthLv(3, 1);  // ActionLevel 3
    EXPECT_FLOAT_EQ(Total(Attribute::Criti), 0.2f);
    MessageLog log(MessageType::LOCAL_ATTR_UPDATE);
    _system.UpdateWave(2);
    // The later buff goes first: its report still counts the earlier one.
    const std::vector<AttrUpdate> expected = [] {
        std::vector<AttrUpdate> both = Report(0.2f, 0, 0.1f, 0);
        const std::vector<AttrUpdate> last = Report(0.2f, 0, 0, 0);
        both.insert(both.end(), last.begin(), last.end());
        return both;
    }();
    EXPECT_EQ(Updates(log), expected);
    ASSERT_EQ(_system.GetBuffs().size(), 1u);
    EXPECT_EQ(_system.GetBuffs().front()->GetBuffId(), 3);
}

// Both gains send all four totals although none of them moved, which makes 2 x 4 = 8 messages. The
// level climbs to 2 because the row has a MaxNum, and a wave change does not lower it.
TEST_F(StrengthBuffs, SkillBuffsStayOutOfTheTotalsButStillReport) {
    MessageLog log(MessageType::LOCAL_ATTR_UPDATE);
    _system.SetStrengthLv(17, 1);
    _system.SetStrengthLv(17, 1);
    EXPECT_EQ(_system.GetStrengLv(17), 2);
    EXPECT_TRUE(_system.GetBuffs().empty());
    EXPECT_EQ(Updates(log).size(), 8u);
    EXPECT_FLOAT_EQ(Total(Attribute::CritiDamage), 0.0f);
    _system.UpdateWave(2);
    EXPECT_EQ(_system.GetStrengLv(17), 2);
}

TEST_F(StrengthBuffs, SkillBuffValueGrowsWithItsLevel) {
    struct Case {
        int id;
        int level;
        Attribute attribute;
        float value;
    };
    // The value is InitValue + Value x level: 0.5 + 0.25 x 2 = 1.0 and 0.5 + 0.25 x 1 = 0.75 for
    // strength 17, and 0.08 x 3 = 0.24 for strength 8.
    for (const Case c :
         {Case{17, 2, Attribute::CritiDamage, 1.0f}, Case{17, 1, Attribute::CritiDamage, 0.75f},
          Case{8, 3, Attribute::Criti, 0.24f}}) {
        const SkillBuff buff(c.id, c.level);
        EXPECT_EQ(buff.GetAttribute(), c.attribute) << c.id;
        EXPECT_FLOAT_EQ(buff.GetValue(), c.value) << c.id << " " << c.level;
    }
}

// A skill without a kind of its own, to reach the base behaviour.
class PlainSkill : public ISkill {};

TEST_F(StrengthBuffs, ASkillKeepsOneBuffPerIdTheNewestLast) {
    PlainSkill skill;
    skill.SetAttr(7, 1);
    skill.SetBuff(std::make_shared<SkillBuff>(8, 1));
    skill.SetBuff(std::make_shared<SkillBuff>(17, 1));
    const auto newer = std::make_shared<SkillBuff>(8, 2);
    // Takes the place of the level 1 buff with the same id but goes to the end of the list, which
    // moves 17 to the front.
    skill.SetBuff(newer);
    ASSERT_EQ(skill.GetBuffs().size(), 2u);
    EXPECT_EQ(skill.GetBuffs()[0]->GetBuffId(), 17);
    EXPECT_EQ(skill.GetBuffs()[1], newer);
}

TEST_F(StrengthBuffs, SkillAttributesAddTheReleasersTotalsAndTheSkillsOwnBuffs) {
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<TestHero>()->attr.Id = 101;
    // These gains go to the hero's own system, not to the fixture's, so the skill can only find
    // them through the object it is released with.
    auto* growup = heroObject->AddComponent<GrowupSystem>();
    growup->SetStrengthLv(3, 1);  // Attack +0.2 for every blow
    growup->SetStrengthLv(5, 1);  // Criti +0.1

    PlainSkill skill;
    skill.SetAttr(7, 1);
    skill.SetBuff(std::make_shared<SkillBuff>(17, 2));  // CritiDamage +1.0
    skill.SetBuff(std::make_shared<NormalBuff>(4, 1));  // no effect in a skill's list
    skill.Excute({std::any(heroObject)});

    IAttr hero;
    hero.Atk = 10;
    hero.Armor = 10;
    hero.CritiDamage = 1.5f;
    hero.CritiPer = 0.2f;
    // Attack is scaled, 10 x (1 + 0.2) = 12, while the crit values are added: 0.2 + 0.1 = 0.3 and
    // 1.5 + 1.0 = 2.5. Armor stays 10 because the normal buff in the list is ignored.
    const IAttr attr = skill.GetBuffAttr(hero);
    EXPECT_EQ(attr.Atk, 12);
    EXPECT_EQ(attr.Armor, 10);
    EXPECT_FLOAT_EQ(attr.CritiDamage, 2.5f);
    EXPECT_FLOAT_EQ(attr.CritiPer, 0.3f);

    // Without a releaser only the skill's own buffs count.
    skill.Excute({std::any(0)});
    // The int passed in place of an object pointer also clears the earlier releaser, so attack
    // falls back from 12 to 10.
    const IAttr alone = skill.GetBuffAttr(hero);
    EXPECT_EQ(alone.Atk, 10);
    EXPECT_FLOAT_EQ(alone.CritiDamage, 2.5f);
}

TEST_F(StrengthBuffs, SkillStrengthValueAndIdComeFromItsRecord) {
    PlainSkill skill;
    EXPECT_EQ(skill.GetSkillId(), 0);
    EXPECT_FLOAT_EQ(skill.GetStrengthValue(), 0.0f);
    skill.SetAttr(17, 3);
    EXPECT_EQ(skill.GetSkillId(), 17);
    EXPECT_FLOAT_EQ(skill.GetStrengthValue(), 1.25f);
    EXPECT_FLOAT_EQ(skill.GetDuration(), 0.0f);
    skill.OnRelease();
    EXPECT_EQ(skill.GetSkillId(), 0);
    EXPECT_TRUE(skill.GetBuffs().empty());
}

}  // namespace
}  // namespace Tezmo::StrengthTesting

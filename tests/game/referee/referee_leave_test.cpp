#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/referee/RefereeKit.h"
#include "game/role/IHeroStrength.h"
#include "game/role/Skill/ISkill.h"
#include "game/sub/OccupyTag.h"
#include "game/system/GrowupSystem.h"

namespace Tezmo::referee_test {
namespace {

// A skill that only counts its firings, and stands for `duration` seconds after each.
class CountingSkill : public ISkill {
public:
    explicit CountingSkill(float duration) : _duration(duration) {}
    float GetDuration() const override { return _duration; }
    void Excute(const MessageData&) override { ++fired; }
    int fired = 0;

private:
    float _duration;
};

class FixedSkills : public IHeroStrength {
public:
    explicit FixedSkills(std::vector<std::shared_ptr<ISkill>> skills)
        : _skills(std::move(skills)) {}
    BuffTotals GetBuffValue() const override { return {}; }
    std::vector<std::shared_ptr<ISkill>> GetSkills() const override { return _skills; }

private:
    std::vector<std::shared_ptr<ISkill>> _skills;
};

// A battle on a fresh save, the tutorial closed, the player's first turn begun.
class RefereeLeaveTest : public RefereeTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootBattle());
        if (RunUntil([] { return IsShown(UIType::NewBeeUI); }, 2.0f)) {
            Frames(30);
            ASSERT_TRUE(Kit().driver().Tap("NewBeeUI/panel/close"));
        }
        ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
        Frames(30);
    }

    // A cell next to the hero's (10, 3) that holds a brick.
    std::pair<int, int> BrickNextToHero() {
        for (const auto& cell : {std::pair{9, 3}, std::pair{10, 2}, std::pair{10, 4},
                                 std::pair{9, 2}, std::pair{9, 4}}) {
            if (Kit().driver().ContentOf(cell.first, cell.second) == host::CellContent::Brick)
                return cell;
        }
        ADD_FAILURE() << "no brick next to the hero";
        return {9, 3};
    }

    // Leaves the run from the settings, as the player does with the home button.
    void LeaveFromSettings() {
        ASSERT_TRUE(Kit().driver().Tap("BattleUI/top/home"));
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::SettingUI); }, 5.0f));
        Frames(30);
        ASSERT_TRUE(Kit().driver().Tap("SettingUI/panel/leave"));
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::BattleResultUI); }, 5.0f));
    }

    static Player* ThePlayer() { return Referee() ? Referee()->GetPlayer() : nullptr; }
    static GrowupSystem* Growup() {
        SuperMan* hero = Referee() ? Referee()->GetSuperMan() : nullptr;
        return hero ? hero->gameObject().GetComponent<GrowupSystem>() : nullptr;
    }
    static void GainLevel() {
        Send(MessageType::LOCAL_GET_EXP, {std::any(GrowupSystem::ExpPerLevel)});
    }
};

TEST_F(RefereeLeaveTest, ASkillNotYetFiredWhenTheRunIsLeftNeverFires) {
    auto first = std::make_shared<CountingSkill>(1.0f);
    auto second = std::make_shared<CountingSkill>(0.0f);
    Referee()->GetSuperMan()->SetStrengthSource(
        std::make_shared<FixedSkills>(std::vector<std::shared_ptr<ISkill>>{first, second}));
    const auto [row, col] = BrickNextToHero();
    ASSERT_TRUE(Kit().driver().Drag({{row, col}}));
    ASSERT_TRUE(RunUntil([&] { return first->fired == 1; }, 5.0f));
    ASSERT_EQ(second->fired, 0);

    ASSERT_NO_FATAL_FAILURE(LeaveFromSettings());
    Frames(180);
    EXPECT_EQ(second->fired, 0);
    EXPECT_TRUE(IsShown(UIType::BattleResultUI));
}

TEST_F(RefereeLeaveTest, ALevelUpPendingWhenTheRunIsLeftOffersNoChoice) {
    ASSERT_NE(Growup(), nullptr);
    // The offer waits half a second of game time; the settings open before it ends.
    GainLevel();
    ASSERT_TRUE(Growup()->IsPlaying());
    ASSERT_NO_FATAL_FAILURE(LeaveFromSettings());
    Frames(120);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
    EXPECT_TRUE(IsShown(UIType::BattleResultUI));
    EXPECT_FALSE(Growup()->IsPlaying());
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    // Experience that still arrives (a coin or bullet in flight) offers nothing either.
    GainLevel();
    Frames(120);
    EXPECT_FALSE(IsShown(UIType::GrowupUI));
}

TEST_F(RefereeLeaveTest, ADialogOpeningOverAHeldChainCancelsIt) {
    const auto [row, col] = BrickNextToHero();
    const std::optional<engine::Vector2> point = Kit().driver().CellPoint(row, col);
    ASSERT_TRUE(point);
    Kit().driver().Press(*point);
    Frames(3);
    ASSERT_EQ(ThePlayer()->Targets().size(), 1u);
    engine::GameObject* cell = ThePlayer()->Targets()[0];

    GainLevel();
    ASSERT_TRUE(RunUntil([] { return IsShown(UIType::GrowupUI); }, 2.0f));
    Frames(2);
    EXPECT_TRUE(ThePlayer()->Targets().empty());
    const OccupyTag* tag = cell->GetComponent<OccupyTag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->IsSelected());

    // The release lands on the dialog; once a power is picked the next release walks nothing.
    Kit().driver().Release();
    Frames(30);
    ASSERT_TRUE(Kit().driver().Tap("GrowupUI/cards/card0/button"));
    ASSERT_TRUE(RunUntil([] { return !IsShown(UIType::GrowupUI); }, 5.0f));
    Frames(30);
    EXPECT_TRUE(ThePlayer()->Targets().empty());
    // A touch far from the hero draws nothing: its release has nothing to walk.
    const std::optional<engine::Vector2> far = Kit().driver().CellPoint(0, 0);
    ASSERT_TRUE(far);
    Kit().driver().Press(*far);
    Frames(2);
    Kit().driver().Release();
    Frames(30);
    EXPECT_FALSE(ThePlayer()->IsPlaying());
    EXPECT_EQ(Kit().driver().ContentOf(10, 3), host::CellContent::Hero);
}

}  // namespace
}  // namespace Tezmo::referee_test

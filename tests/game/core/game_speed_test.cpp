#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "manager/GameSpeed.h"

namespace Tezmo {
namespace {

class GameSpeedTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }
    GameSpeed speed;
};

// Holds taken and given up in the order listed; after each step the scale must be `scales`.
struct HoldCase {
    std::string name;
    bool inBattle;
    std::vector<std::pair<TimeHold, bool>> steps;  // reason, true = hold
    std::vector<float> scales;
};

class GameSpeedHolds : public GameSpeedTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(GameSpeedHolds, TheScaleIsZeroUntilTheLastHoldEnds) {
    const HoldCase& c = GetParam();
    if (c.inBattle) speed.EnterBattle();
    speed.SetBattleSpeed(2.0f);
    ASSERT_EQ(c.steps.size(), c.scales.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const auto [reason, hold] = c.steps[i];
        if (hold) {
            speed.Hold(reason);
        } else {
            speed.Release(reason);
        }
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scales[i]) << "step " << i;
        EXPECT_FLOAT_EQ(speed.Scale(), c.scales[i]) << "step " << i;
    }
}

constexpr TimeHold kRelive = TimeHold::ReliveDialog;
constexpr TimeHold kFocus = TimeHold::Focus;
constexpr TimeHold kLevelUp = TimeHold::LevelUp;

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSpeedHolds,
    ::testing::Values(
        HoldCase{"one_hold", true, {{kRelive, true}, {kRelive, false}}, {0, 2}},
        HoldCase{"first_in_first_out",
                 true,
                 {{kRelive, true}, {kFocus, true}, {kRelive, false}, {kFocus, false}},
                 {0, 0, 0, 2}},
        HoldCase{"last_in_first_out",
                 true,
                 {{kRelive, true}, {kFocus, true}, {kFocus, false}, {kRelive, false}},
                 {0, 0, 0, 2}},
        HoldCase{"holding_twice_is_one_hold",
                 true,
                 {{kLevelUp, true}, {kLevelUp, true}, {kLevelUp, false}},
                 {0, 0, 2}},
        HoldCase{"a_release_without_a_hold_changes_nothing",
                 true,
                 {{kFocus, true}, {kRelive, false}, {kRelive, false}, {kFocus, false}},
                 {0, 0, 0, 2}},
        HoldCase{
            "outside_a_battle_time_runs_at_one", false, {{kFocus, true}, {kFocus, false}}, {0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameSpeedTest, TheBattleRunsAtItsSpeedAndHomeAtOne) {
    EXPECT_FLOAT_EQ(speed.Scale(), 1.0f);
    speed.SetBattleSpeed(1.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    speed.EnterBattle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    speed.SetBattleSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    speed.LeaveBattle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(speed.BattleSpeed(), 2.0f);
}

TEST_F(GameSpeedTest, ASpeedChangeWhileHeldWaitsForTheRelease) {
    speed.EnterBattle();
    speed.Hold(TimeHold::SettingDialog);
    speed.SetBattleSpeed(2.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    speed.Release(TimeHold::SettingDialog);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(GameSpeedTest, LeavingTheBattleDropsItsHoldsButNotTheFocusHold) {
    speed.EnterBattle();
    speed.Hold(TimeHold::SkipDialog);
    speed.Hold(TimeHold::LevelUp);
    speed.Hold(TimeHold::Focus);
    speed.LeaveBattle();
    EXPECT_FALSE(speed.IsHeld(TimeHold::SkipDialog));
    EXPECT_FALSE(speed.IsHeld(TimeHold::LevelUp));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    speed.Release(TimeHold::Focus);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameSpeedTest, ASpeedThatIsNotAPositiveNumberIsRefused) {
    speed.EnterBattle();
    speed.SetBattleSpeed(1.5f);
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        speed.SetBattleSpeed(bad);
        EXPECT_FLOAT_EQ(speed.BattleSpeed(), 1.5f) << bad;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f) << bad;
    }
}

}  // namespace
}  // namespace Tezmo

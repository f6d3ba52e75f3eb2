#include <optional>
#include <string>

#include "ScreenKit.h"
#include "data/GamePrefs.h"
#include "engine/time/Time.h"
#include "manager/BattleSpeedChoice.h"

namespace Tezmo::screens_test {
namespace {

// The game speed of the settings, as a player's game has it (no speed forced by the kit).
class SpeedSetting : public ScreenTest {
protected:
    void SetUp() override { RunAt(std::nullopt); }

    static std::string Shown() { return Label(UIType::SettingUI, "panel/speed/button/value"); }
    static float Scale() { return engine::Time::timeScale(); }

    void OpenFromBattle() {
        Tap(UIType::BattleUI, "top/home");
        Frames(20);
        ASSERT_TRUE(IsShown(UIType::SettingUI));
    }
    void PressUntil(const std::string& label) {
        for (int press = 0; press < 3 && Shown() != label; ++press) {
            Tap(UIType::SettingUI, "panel/speed/button");
            Frames(2);
        }
        ASSERT_EQ(Shown(), label);
    }
};

TEST_F(SpeedSetting, TwiceAsFastIsGivenBackByTheDialogThatStoppedTime) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    OpenFromBattle();
    EXPECT_EQ(Shown(), "1×");
    PressUntil("2×");
    // The dialog still holds the battle; it gives back the speed just chosen, not 1.
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::GameSpeedPercent), 200);
    Tap(UIType::SettingUI, "panel/continue");
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(SpeedSetting, TheChosenSpeedRunsBattlesOnlyAndSurvivesARestart) {
    Boot();
    Tap(UIType::MainUI, "top/setting");
    Frames(20);
    PressUntil("1.5×");
    Tap(UIType::SettingUI, "panel/close");
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the home screen keeps the normal pace";

    Boot(true);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Tap(UIType::MainUI, "top/setting");
    Frames(20);
    EXPECT_EQ(Shown(), "1.5×");
    Tap(UIType::SettingUI, "panel/close");
    Frames(20);
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(SpeedSetting, AStoredSpeedDoesNotReachAGameToldToRunAtTheNormalPace) {
    Boot();
    GamePrefs::Set(PrefKeys::GameSpeedPercent, 200);
    RunAt(BattleSpeedChoice::Normal);
    Boot(true);
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::GameSpeedPercent), 200);
}

}  // namespace
}  // namespace Tezmo::screens_test

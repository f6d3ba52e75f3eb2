#include <any>
#include <string>

#include "ScreenKit.h"
#include "data/GamePrefs.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "scene/GameScene.h"
#include "third/LanguageManager.h"
#include "ui/view/MainUI.h"

namespace Tezmo::screens_test {
namespace {

class HomeScreen : public ScreenTest {};

using kit::kLanguageFont;

std::string BestWaveText(int wave) {
    // Uses the language set at the moment of the call, so it has to be called after a switch to
    // match the label.
    return LanguageManager::Instance().GetFormatText(MainUI::HighTextId, {std::to_string(wave)});
}

TEST_F(HomeScreen, ShowsTheSavedCoinsAndBestWaveAfterARestart) {
    Boot();
    Player().HistoryWave(12);
    Player().Coin(345);
    Boot(/*restart=*/true);
    EXPECT_TRUE(IsShown(UIType::MainUI));
    EXPECT_EQ(Label(UIType::MainUI, "top/coin/label"), "345");
    EXPECT_EQ(Label(UIType::MainUI, "best/label"), BestWaveText(12));
    // Without this, a format text that dropped its number would still match the label above.
    EXPECT_NE(BestWaveText(12).find("12"), std::string::npos);
}

TEST_F(HomeScreen, TheGoldLabelFollowsTheBalance) {
    Boot();
    Player().Coin(80);
    EXPECT_EQ(Label(UIType::MainUI, "top/coin/label"), "80");
    Player().Coin(0);
    EXPECT_EQ(Label(UIType::MainUI, "top/coin/label"), "0");
}

TEST_F(HomeScreen, TheBestWaveIsTranslatedAgainWhenTheLanguageChanges) {
    Boot();
    Player().HistoryWave(7);
    Player().Coin(1);
    for (int language : {1, 3, 0}) {
        LanguageManager::Instance().SwitchLanguage(language, kLanguageFont);
        EXPECT_EQ(Label(UIType::MainUI, "best/label"), BestWaveText(7)) << language;
    }
}

TEST_F(HomeScreen, ThePointingHandShowsOnlyBeforeTheTutorialWasClosed) {
    Boot();
    EXPECT_TRUE(Visible(UIType::MainUI, "finger"));
    GamePrefs::Set(PrefKeys::First, 1);
    Boot(/*restart=*/true);
    EXPECT_FALSE(Visible(UIType::MainUI, "finger"));
}

TEST_F(HomeScreen, UpgradesReplaceTheHomeScreenAndBackHomeReturns) {
    Boot();
    Tap(UIType::MainUI, "upgrade");
    EXPECT_TRUE(IsShown(UIType::UpgradeUI));
    EXPECT_FALSE(IsShown(UIType::MainUI));
    Frames(30);
    Tap(UIType::UpgradeUI, "top/city");
    EXPECT_TRUE(IsShown(UIType::MainUI));
    EXPECT_FALSE(IsShown(UIType::UpgradeUI));
}

TEST_F(HomeScreen, SettingsOpenInTheirHomeFormOverTheHomeScreen) {
    Boot();
    // Taken before the tap, because the home form must leave game time running as it was.
    const float scale = engine::Time::timeScale();
    Tap(UIType::MainUI, "top/setting");
    EXPECT_TRUE(IsShown(UIType::SettingUI));
    EXPECT_TRUE(IsShown(UIType::MainUI));
    EXPECT_TRUE(Visible(UIType::SettingUI, "panel/close"));
    EXPECT_FALSE(Visible(UIType::SettingUI, "panel/leave"));
    EXPECT_FALSE(Visible(UIType::SettingUI, "panel/continue"));
    EXPECT_EQ(engine::Time::timeScale(), scale);
}

TEST_F(HomeScreen, FightStartsTheBattleScene) {
    Boot();
    Tap(UIType::MainUI, "fight");
    // Read right after the tap: the request to load the scene is checked, not a finished load.
    const auto& async = GameFacade::Instance().TzSceneManager().Async();
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(async->sceneName(), GameScene::Name);
}

}  // namespace
}  // namespace Tezmo::screens_test

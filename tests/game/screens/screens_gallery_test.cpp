#include <any>
#include <string>

#include "ScreenKit.h"
#include "kit/TestConstants.h"
#include "third/LanguageManager.h"

namespace Tezmo::screens_test {
namespace {

// Writes one picture of every home-scene view in every language when TEZMO_SCREEN_SHOTS names
// a folder, for a person to look over; without it the views are only opened and checked.
class ScreenGallery : public ScreenTest {};

using kit::kLanguageFont;

TEST_F(ScreenGallery, EveryHomeViewInEveryLanguage) {
    Boot();
    Player().HistoryWave(17);
    Player().Coin(1234);
    Player().UpgradeId(4);
    for (int language = 0; language < 4; ++language) {
        LanguageManager::Instance().SwitchLanguage(language, kLanguageFont);
        const std::string suffix = "_" + std::to_string(language) + ".png";
        UI().OpenUI(UIType::MainUI);
        Frames(30);
        EXPECT_TRUE(IsShown(UIType::MainUI));
        Shot("MainUI" + suffix);

        UI().OpenUI(UIType::SettingUI, {std::any(false), std::any(false)});
        Frames(30);
        Shot("SettingUI_home" + suffix);
        UI().HideUI(UIType::SettingUI);
        UI().OpenUI(UIType::SettingUI, {std::any(true), std::any(false)});
        Frames(30);
        Shot("SettingUI_battle" + suffix);
        UI().HideUI(UIType::SettingUI);

        UI().OpenUI(UIType::UpgradeUI);
        Frames(60);
        EXPECT_TRUE(IsShown(UIType::UpgradeUI));
        Shot("UpgradeUI" + suffix);

        UI().OpenUI(UIType::NewBeeUI);
        Frames(30);
        Shot("NewBeeUI" + suffix);
        UI().HideUI(UIType::NewBeeUI);
        Frames(10);
    }
}

}  // namespace
}  // namespace Tezmo::screens_test

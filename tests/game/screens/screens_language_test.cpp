#include <optional>
#include <string>

#include "ScreenKit.h"
#include "data/GamePrefs.h"
#include "data/PlayerModuleCodec.h"
#include "kit/SystemLocale.h"
#include "third/GameLanguages.h"
#include "third/LanguageManager.h"

namespace Tezmo::screens_test {
namespace {

constexpr const char* kFightJa = "バトル開始";
constexpr const char* kFightEn = "Fight";
constexpr const char* kFightTc = "開始戰鬥";

// A player on a Japanese desktop who has not chosen a language in the game.
class LanguageSetting : public ScreenTest {
protected:
    void SetUp() override { StartIn(std::nullopt); }

    static std::string Fight() { return Label(UIType::MainUI, "fight/caption"); }
    static std::string ShownName() {
        return Label(UIType::SettingUI, "panel/language/button/name");
    }
    void OpenSettings() {
        Tap(UIType::MainUI, "top/setting");
        ASSERT_TRUE(IsShown(UIType::SettingUI));
        Frames(20);
    }
    // Presses the language row until it shows `name`; at most once round the four.
    void ChooseLanguage(const std::string& name) {
        for (int press = 0; press < 4 && ShownName() != name; ++press) {
            Tap(UIType::SettingUI, "panel/language/button");
            Frames(2);
        }
        ASSERT_EQ(ShownName(), name);
    }
    static PlayerModule StoredRecord() {
        return PlayerModuleCodec::Read(GamePrefs::Get(PrefKeys::Save))
            .record.value_or(PlayerModule{.languageId = -1});
    }

    kit::SystemLocale _system{"ja", ""};
};

TEST_F(LanguageSetting, AFirstStartFollowsTheSystem) {
    Boot();
    EXPECT_EQ(Fight(), kFightJa);
    OpenSettings();
    EXPECT_EQ(ShownName(), "日本語");
    EXPECT_EQ(Label(UIType::SettingUI, "panel/language/label"), "言語");
}

TEST_F(LanguageSetting, ASaveFromBeforeTheChoiceStartsInTheSystemsLanguage) {
    StartIn(GameLanguages::SimplifiedChinese);
    Boot();
    GamePrefs::Set(PrefKeys::Save, R"({"languageId":0,"Coin":120,"HistoryWave":4,"UpgradeId":2})");
    ASSERT_FALSE(GamePrefs::Has(PrefKeys::LanguageChosen));
    StartIn(std::nullopt);
    Boot(true);
    EXPECT_EQ(Fight(), kFightJa);
    EXPECT_EQ(Player().Coin(), 120);
    EXPECT_EQ(Player().HistoryWave(), 4);
}

TEST_F(LanguageSetting, ChoosingEnglishRelabelsHomeAtOnceAndSurvivesARestart) {
    Boot();
    Player().Coin(75);
    OpenSettings();
    ChooseLanguage("English");
    // Everything on show at once: the dialog and the home screen under it.
    EXPECT_EQ(Label(UIType::SettingUI, "panel/language/label"), "Language");
    EXPECT_EQ(Label(UIType::SettingUI, "panel/title"), "Settings");
    EXPECT_EQ(Fight(), kFightEn);
    EXPECT_EQ(StoredRecord(), (PlayerModule{.languageId = 1, .Coin = 75}));
    EXPECT_EQ(GamePrefs::Get(PrefKeys::LanguageChosen), 1);

    // Quit with the dialog still open: the choice is already stored.
    Boot(true);
    EXPECT_EQ(Fight(), kFightEn);
    EXPECT_EQ(Player().Coin(), 75);
}

TEST_F(LanguageSetting, ChoosingInTheBattleRelabelsTheBattleScreenAtOnce) {
    Boot();
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_EQ(Label(UIType::BattleUI, "top/wave/label"), "ウェーブ1");
    Tap(UIType::BattleUI, "top/home");
    Frames(20);
    ASSERT_TRUE(IsShown(UIType::SettingUI));
    ChooseLanguage("English");
    EXPECT_EQ(Label(UIType::BattleUI, "top/wave/label"), "Wave 1");
    EXPECT_EQ(Label(UIType::SettingUI, "panel/continue/caption"), "Keep Fighting");
    EXPECT_EQ(StoredRecord().languageId, GameLanguages::English);
}

TEST_F(LanguageSetting, ChoosingOverTheUpgradeScreenRelabelsItsOpenPurchasePanel) {
    Boot();
    Tap(UIType::MainUI, "upgrade");
    Frames(60);
    const std::string title = "list/viewport/content/1/menu/bubble/title";
    ASSERT_TRUE(Visible(UIType::UpgradeUI, title));
    EXPECT_EQ(Label(UIType::UpgradeUI, title), "攻撃力アップ");
    Tap(UIType::UpgradeUI, "top/setting");
    Frames(20);
    ChooseLanguage("English");
    EXPECT_EQ(Label(UIType::UpgradeUI, title), "Attack Up");
    EXPECT_EQ(Label(UIType::UpgradeUI, "list/viewport/content/1/menu/bubble/up"), "+3");
}

TEST_F(LanguageSetting, TheHostsLanguageHoldsForOneRunAndStoresNothing) {
    Boot();
    OpenSettings();
    ChooseLanguage("English");
    StartIn(GameLanguages::TraditionalChinese);
    Boot(true);
    EXPECT_EQ(Fight(), kFightTc);
    EXPECT_EQ(StoredRecord().languageId, GameLanguages::English);
    StartIn(std::nullopt);
    Boot(true);
    EXPECT_EQ(Fight(), kFightEn);
}

}  // namespace
}  // namespace Tezmo::screens_test

#include <any>
#include <memory>
#include <string>

#include "HudKit.h"
#include "scene/MainScene.h"

namespace Tezmo::hud_test {
namespace {

constexpr const char* kWave = "top/wave/label";
constexpr const char* kCombo = "combo/count";
constexpr const char* kDamage = "combo/damage";
constexpr int kChinese = 0;
constexpr int kJapanese = 3;

class HudLanguage : public HudTest {
protected:
    static void Switch(int language) {
        LanguageManager::Instance().SwitchLanguage(language, kFont);
    }
};

TEST_F(HudLanguage, TheWaveLabelFollowsASwitchMidBattle) {
    Send(MessageType::LOCAL_WAVE_UPDATE, {std::any(7)});
    ASSERT_EQ(Label(kWave), "Wave 7");

    Switch(kChinese);
    EXPECT_EQ(Label(kWave), "第7波");
    Switch(kJapanese);
    EXPECT_EQ(Label(kWave), "ウェーブ7");

    // A later wave is written in the language now chosen.
    Send(MessageType::LOCAL_WAVE_UPDATE, {std::any(8)});
    EXPECT_EQ(Label(kWave), "ウェーブ8");
}

TEST_F(HudLanguage, TheOpeningWaveIsRelabelledToo) {
    // Booted in language 0, switched to English by the kit: the wave shown at the opening
    // already speaks English.
    EXPECT_EQ(Label(kWave), "Wave 1");
}

TEST_F(HudLanguage, TheComboPanelKeepsItsCountsInTheNewLanguage) {
    Send(MessageType::LOCAL_COMBO_UPDATE, {std::any(3)});
    ASSERT_EQ(Label(kCombo), "3 Combo");
    ASSERT_EQ(Label(kDamage), "Damage +30%");

    Switch(kChinese);
    EXPECT_EQ(Label(kCombo), "3连击");
    EXPECT_EQ(Label(kDamage), "伤害+30%");
    EXPECT_TRUE(Hud().IsComboIn());  // relabelling does not move the panel
}

TEST_F(HudLanguage, ACombolessBattleLeavesThePanelEmpty) {
    Switch(kChinese);
    EXPECT_EQ(Label(kCombo), "");
    EXPECT_EQ(Label(kDamage), "");
}

TEST_F(HudLanguage, AReleasedScreenNoLongerListens) {
    // The battle is left: the screen is released with the scene, and a switch afterwards
    // must not reach it.
    Send(MessageType::LOCAL_WAVE_UPDATE, {std::any(4)});
    GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<MainScene>());
    ASSERT_TRUE(Kit().RunUntilScene("main", 5.0f));
    Switch(kChinese);
    Frames(2);
    EXPECT_EQ(UI().GetUI(UIType::BattleUI), nullptr);
}

}  // namespace
}  // namespace Tezmo::hud_test

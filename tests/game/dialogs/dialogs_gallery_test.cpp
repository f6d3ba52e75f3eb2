#include <any>
#include <string>
#include <vector>

#include "DialogKit.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/system/RefereeSystem.h"
#include "kit/TestConstants.h"
#include "third/LanguageManager.h"

namespace Tezmo::dialogs_test {
namespace {

// One picture of every battle dialog in every language, over the battle, for a person to look
// over (see DialogTest::Shot for the folder); every label the dialogs fill must be filled.
class DialogGallery : public DialogTest {
protected:
    void TearDown() override {
        RefereeSystem::Gold = 0;
        RefereeSystem::Wave = 0;
        DialogTest::TearDown();
    }

    static void ExpectFilled(UIType type, const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            EXPECT_FALSE(Label(type, path).empty()) << path;
    }
};

using kit::kLanguageFont;

TEST_F(DialogGallery, EveryDialogInEveryLanguage) {
    Boot("game");
    // The first run's tutorial is not what these pictures are about.
    RunUntil([] { return IsShown(UIType::NewBeeUI); }, 2.0f);
    UI().HideUI(UIType::NewBeeUI);
    Frames(20);
    // The battle's own hero when the scene has seated one.
    GrowupSystem* growup = engine::World::Instance().FindObjectOfType<GrowupSystem>();
    if (!growup) growup = MakeHero();
    growup->SetStrengthLv(10, 1);
    growup->SetStrengthLv(18, 2);
    Player().HistoryWave(11);
    RefereeSystem::Wave = 12;
    RefereeSystem::Gold = 345;
    for (int language = 0; language < 4; ++language) {
        LanguageManager::Instance().SwitchLanguage(language, kLanguageFont);
        const std::string suffix = "_" + std::to_string(language) + ".png";

        UI().OpenUI(UIType::GrowupUI, {std::any(std::vector<int>{10, 14, 18})});
        Frames(30);
        ExpectFilled(UIType::GrowupUI, {"cards/card0/button/title", "cards/card1/button/desc",
                                        "cards/card2/button/rank"});
        Shot("GrowupUI" + suffix);
        UI().HideUI(UIType::GrowupUI);
        Frames(20);

        UI().OpenUI(UIType::SkipUI, {std::any(true), std::any(true)});
        Frames(30);
        ExpectFilled(UIType::SkipUI, {"title", "panel/detail", "panel/skip/caption"});
        Shot("SkipUI" + suffix);
        UI().HideUI(UIType::SkipUI);
        Frames(20);

        UI().OpenUI(UIType::ReliveUI, {std::any(true), std::any(true)});
        Frames(30);
        ExpectFilled(UIType::ReliveUI,
                     {"title", "panel/detail", "panel/relive/caption", "panel/close/caption"});
        Shot("ReliveUI" + suffix);
        UI().HideUI(UIType::ReliveUI);
        Frames(20);

        UI().OpenUI(UIType::BattleResultUI);
        Frames(45);
        ExpectFilled(UIType::BattleResultUI,
                     {"title", "panel/wave/label", "panel/gold/label", "panel/double/caption"});
        Shot("BattleResultUI" + suffix);
        UI().HideUI(UIType::BattleResultUI);
        UI().OpenUI(UIType::BattleUI, {std::any(101)});
        Frames(20);
    }
}

}  // namespace
}  // namespace Tezmo::dialogs_test

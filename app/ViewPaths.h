#pragma once

#include <array>

namespace host {

// The elements a player presses, as "View/path" below each view's node. The bot, the probe
// of the window test and scripts name them the same way.
struct ViewPaths {
    static constexpr const char* Fight = "MainUI/fight";
    static constexpr const char* TutorialClose = "NewBeeUI/panel/close";
    static constexpr const char* SkipClose = "SkipUI/panel/close";
    static constexpr const char* ReliveClose = "ReliveUI/panel/close";
    static constexpr const char* ResultConfirm = "BattleResultUI/panel/ok";
    static constexpr std::array<const char*, 3> GrowupCards = {"GrowupUI/cards/card0/button",
                                                               "GrowupUI/cards/card1/button",
                                                               "GrowupUI/cards/card2/button"};
    static constexpr const char* BattleHome = "BattleUI/top/home";
    static constexpr const char* LeaveBattle = "SettingUI/panel/leave";
};

}  // namespace host

#pragma once

#include <cstdint>
#include <string_view>

namespace Tezmo {

// Every view of the game. The name of a value is the view's template ("view/" + name), the
// name of its instance and the name of its mediator.
enum class UIType : int32_t {
    LoadingUI = 0,
    MainUI = 1,
    BattleUI = 2,
    GrowupUI = 3,
    SettingUI = 4,
    BattleResultUI = 5,
    UpgradeUI = 6,
    NewBeeUI = 7,
    SkipUI = 8,
    ReliveUI = 9,
    WaitUI = 10,
};

// How a view opens: over what is shown, or after hiding everything else.
enum class ShowType : int32_t {
    Normal = 0,
    HideOther = 1,
    Reverse = 2,
};

// The name of a view type; empty for a value outside the table.
constexpr std::string_view UITypeName(UIType type) {
    switch (type) {
        case UIType::LoadingUI:
            return "LoadingUI";
        case UIType::MainUI:
            return "MainUI";
        case UIType::BattleUI:
            return "BattleUI";
        case UIType::GrowupUI:
            return "GrowupUI";
        case UIType::SettingUI:
            return "SettingUI";
        case UIType::BattleResultUI:
            return "BattleResultUI";
        case UIType::UpgradeUI:
            return "UpgradeUI";
        case UIType::NewBeeUI:
            return "NewBeeUI";
        case UIType::SkipUI:
            return "SkipUI";
        case UIType::ReliveUI:
            return "ReliveUI";
        case UIType::WaitUI:
            return "WaitUI";
    }
    return {};
}

// Whether `name` is the name of a view type.
constexpr bool IsUITypeName(std::string_view name) {
    for (int32_t value = 0; !UITypeName(static_cast<UIType>(value)).empty(); ++value) {
        if (UITypeName(static_cast<UIType>(value)) == name) return true;
    }
    return false;
}

}  // namespace Tezmo

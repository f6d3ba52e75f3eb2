#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

namespace Tezmo {

// The home screen: the gold balance, the best wave, and the ways into a battle, the upgrade
// screen and the settings. The pointing hand shows until the battle tutorial has been closed.
class MainUI : public BaseUI {
public:
    // The text of the best-wave label, one placeholder for the wave.
    static constexpr int HighTextId = 1004;

    UIType GetUIType() const override { return UIType::MainUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Init() override;
    // data = [int coin, int best wave].
    void UpdateView(const MessageData& data) override;
    void Show(const MessageData& data) override;
    void Release() override;

    engine::Ref<engine::Button> _fightButton;
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::GameObject> _finger;
    engine::Ref<engine::Text> _goldLabel;
    engine::Ref<engine::Text> _highLabel;
    // Identifier labels that nothing fills.
    engine::Ref<engine::Text> _imeiLabel;
    engine::Ref<engine::Text> _oaidLabel;
    engine::Ref<engine::Text> _useridLabel;
    int32_t _wave = 0;

private:
    void on_change_language(const MessageData& data);
    void show_high_label();
    void show_finger();
    void enter_game_obj();
    void upgradeUI();
    void setting();

    uint64_t _fightListener = 0;
    uint64_t _settingListener = 0;
    uint64_t _upgradeListener = 0;
};

}  // namespace Tezmo

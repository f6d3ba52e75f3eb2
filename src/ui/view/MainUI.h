#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/RunSnapshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/widget/LanguageWidget.h"

namespace Tezmo {

// The home screen: the gold balance, the best wave, and the ways into a battle, the upgrade
// screen and the settings. The pointing hand shows until the battle tutorial has been closed.
// With a run that closing the game interrupted, the fight button continues it at its wave, and
// a small button beside it abandons the run (banked like a run that ends) once confirmed.
class MainUI : public BaseUI {
public:
    // The text of the best-wave label, one placeholder for the wave.
    static constexpr int HighTextId = 1004;
    static constexpr int FightTextId = 1001;
    // The wave of the run the fight button continues, one placeholder.
    static constexpr int RunWaveTextId = 1005;
    static constexpr int ContinueTextId = 1560;
    // The confirmation's question; its detail has placeholders for the wave and the gold.
    static constexpr int AbandonTitleTextId = 1561;
    static constexpr int AbandonDetailTextId = 1562;

    UIType GetUIType() const override { return UIType::MainUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Init() override;
    // data = [int coin, int best wave].
    void UpdateView(const MessageData& data) override;
    void Show(const MessageData& data) override;
    void Release() override;

    // The run the fight button continues, if any.
    const std::optional<RunSnapshot>& OfferedRun() const { return _run; }
    bool IsAbandonAsked() const;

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
    // The fight button's two caption layers and the line under them that names the run's wave.
    engine::Ref<LanguageWidget> _fightCaption;
    engine::Ref<LanguageWidget> _fightShadow;
    engine::Ref<engine::Text> _runLabel;
    engine::Ref<engine::Button> _abandonButton;
    // The confirmation that asks before a run is abandoned.
    engine::Ref<engine::GameObject> _abandonPanel;
    engine::Ref<engine::Text> _abandonDetail;
    engine::Ref<engine::Button> _abandonYesButton;
    engine::Ref<engine::Button> _abandonNoButton;
    int32_t _wave = 0;
    // Banks the abandoned run and spends its snapshot.
    std::function<void(const RunSnapshot&)> AbandonAct;

private:
    void on_change_language(const MessageData& data);
    void show_high_label();
    void show_finger();
    void enter_game_obj();
    void upgradeUI();
    void setting();
    void offer_run();
    void show_run();
    void ask_abandon();
    void show_abandon_detail();
    void close_abandon();
    void abandon();

    uint64_t _fightListener = 0;
    uint64_t _settingListener = 0;
    uint64_t _upgradeListener = 0;
    uint64_t _abandonListener = 0;
    uint64_t _abandonYesListener = 0;
    uint64_t _abandonNoListener = 0;
    std::optional<RunSnapshot> _run;
};

}  // namespace Tezmo

#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"

namespace Tezmo {

// The end of a run: the wave reached and the gold collected (RefereeSystem::Wave and ::Gold).
// Showing it banks the run (gold, best wave, its serial) through the mediator; the double
// button pays the gold once more for a "DoubleGold" video, once per showing; OK goes home.
class BattleResultUI : public BaseUI {
public:
    // The wave text, one placeholder for the wave.
    static constexpr int WaveTextId = 1005;
    static constexpr const char* AppearAnimation = "appear";
    static constexpr const char* LoopAnimation = "loop";

    UIType GetUIType() const override { return UIType::BattleResultUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Init() override;
    // No data.
    void Show(const MessageData& data) override;
    void Hide() override;
    void Release() override;

    void on_record_wave();
    void on_give_gold();
    void end_run();
    void on_double_event();
    void on_ok_event();
    // "AD_REWARD_ISSUED" [string placement].
    void AdAct(const MessageData& data);

    bool IsListening() const { return _listening; }
    bool IsDoubled() const { return _doubled; }

    engine::Ref<engine::SkeletonAnimation> _animation;
    engine::Ref<engine::Text> _waveLabel;
    engine::Ref<engine::Text> _goldLabel;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _doubleButton;
    std::function<void(int32_t)> RecordWaveAct;
    std::function<void(int32_t)> GiveGoldAct;
    // (gold, wave, run serial): the run's one banking.
    std::function<void(int32_t, int32_t, int32_t)> BankAct;

private:
    void play_header();
    void show_gold(int gold);
    void listen_reward();
    void stop_listening();
    void remove_handlers();

    uint64_t _okListener = 0;
    uint64_t _doubleListener = 0;
    bool _listening = false;
    // Whether this showing's gold has been doubled; it doubles once however many rewards come.
    bool _doubled = false;
};

}  // namespace Tezmo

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
// It says how the run ended (the hero fell, or the player left) and whether it set a new
// best wave.
class BattleResultUI : public BaseUI {
public:
    // The wave text, one placeholder for the wave.
    static constexpr int WaveTextId = 1005;
    // "The hero fell" and "You left the run".
    static constexpr int FellTextId = 1521;
    static constexpr int LeftTextId = 1522;
    static constexpr const char* AppearAnimation = "appear";
    static constexpr const char* LoopAnimation = "loop";

    UIType GetUIType() const override { return UIType::BattleResultUI; }
    ShowType GetShowType() const override { return ShowType::HideOther; }
    void Init() override;
    // [bool hero fell]; without it the player left the run.
    void Show(const MessageData& data) override;
    void Hide() override;
    void Release() override;

    // Banks the run: its gold, its wave as the best one and its serial, in one save; the
    // run's snapshot is spent then.
    void on_bank(bool heroFell);
    void on_give_gold();
    void on_double_event();
    void on_ok_event();
    // "AD_REWARD_ISSUED" [string placement].
    void AdAct(const MessageData& data);

    bool IsListening() const { return _listening; }
    bool IsDoubled() const { return _doubled; }
    bool IsNewBest() const { return _newBest; }

    engine::Ref<engine::SkeletonAnimation> _animation;
    engine::Ref<engine::Text> _waveLabel;
    engine::Ref<engine::Text> _goldLabel;
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Button> _doubleButton;
    engine::Ref<engine::Text> _endLabel;
    // Shown when the run raised the best wave.
    engine::Ref<engine::GameObject> _bestNode;
    // Banks (gold, wave, run serial) in one save; true when the wave is the new best.
    std::function<bool(int32_t, int32_t, int32_t)> BankAct;
    std::function<void(int32_t)> GiveGoldAct;

private:
    void play_header();
    void show_gold(int gold);
    void show_end(bool heroFell);
    void listen_reward();
    void stop_listening();
    void remove_handlers();

    uint64_t _okListener = 0;
    uint64_t _doubleListener = 0;
    bool _listening = false;
    bool _newBest = false;
    // Whether this showing's gold has been doubled; it doubles once however many rewards come.
    bool _doubled = false;
};

}  // namespace Tezmo

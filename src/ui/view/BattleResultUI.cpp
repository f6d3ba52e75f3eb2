#include "ui/view/BattleResultUI.h"

#include <any>
#include <memory>
#include <string>

#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/system/RefereeSystem.h"
#include "game/system/RunReporter.h"
#include "manager/GameFacade.h"
#include "scene/MainScene.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

// Adding and removing both build their binding here, so the bus is given the same view and method
// each time.
MessageEvent RewardListener(BattleResultUI* view) {
    return MessageEvent::Bind(view, &BattleResultUI::AdAct);
}

}  // namespace

void BattleResultUI::Init() {
    if (_okButton) _okListener = _okButton->onClick.AddListener([this] { on_ok_event(); });
    if (_doubleButton)
        _doubleListener = _doubleButton->onClick.AddListener([this] { on_double_event(); });
}

void BattleResultUI::Show(const MessageData& data) {
    _doubled = false;
    TzTools::SetActive(_doubleButton.Get(), false);
    BaseUI::Show(data);
    play_header();
    if (engine::Text* wave = _waveLabel.Get()) {
        wave->SetText(LanguageManager::Instance().GetFormatText(
            WaveTextId, {std::to_string(RefereeSystem::Wave)}));
    }
    show_gold(RefereeSystem::Gold);
    const bool heroFell = FlagAt(data, 0);
    show_end(heroFell);
    on_bank(heroFell);
    GameFacade& facade = GameFacade::Instance();
    facade.TzSDKManager().UploadUserAction();
    if (RefereeSystem::Gold > 0) TzTools::SetActive(_doubleButton.Get(), true);
    facade.TzSDKManager().PlayBannerAd(AdPositionID::SPACE_BANNER_BATTLERESULT);
}

void BattleResultUI::Hide() {
    stop_listening();
    GameFacade::Instance().TzSDKManager().DisposeBannerAd();
    BaseUI::Hide();
}

void BattleResultUI::Release() {
    stop_listening();
    remove_handlers();
    BaseUI::Release();
}

void BattleResultUI::on_bank(bool heroFell) {
    if (!BankAct) engine::Log::Error("BattleResultUI: nothing banks run {}", RefereeSystem::Serial);
    _newBest = BankAct && BankAct(RefereeSystem::Gold, RefereeSystem::Wave, RefereeSystem::Serial);
    RunReporter::Instance().Finish(RefereeSystem::Gold, RefereeSystem::Wave, heroFell);
    if (engine::GameObject* best = _bestNode.Get()) best->SetActive(_newBest);
}

void BattleResultUI::on_give_gold() {
    if (GiveGoldAct) GiveGoldAct(RefereeSystem::Gold);
}

void BattleResultUI::on_double_event() {
    if (_doubled) return;
    GameFacade::Instance().TzSDKManager().PlayRewardVideoAd(AdPositionID::SPACE_RREWARD_DOUBLEGOLD);
    listen_reward();
}

void BattleResultUI::on_ok_event() {
    GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<MainScene>());
}

void BattleResultUI::AdAct(const MessageData& data) {
    const std::string* name = data.empty() ? nullptr : std::any_cast<std::string>(&data[0]);
    if (!name || *name != AdPositionID::SPACE_RREWARD_DOUBLEGOLD) return;
    // Two presses may bring two videos; the gold is doubled by the first reward only.
    if (_doubled) return;
    _doubled = true;
    on_give_gold();
    show_gold(RefereeSystem::Gold * 2);
    TzTools::SetActive(_doubleButton.Get(), false);
}

void BattleResultUI::play_header() {
    engine::SkeletonAnimation* header = _animation.Get();
    if (!header) return;
    // The completion callback holds a Ref and asks it again, since the skeleton may be gone when
    // the appear animation ends.
    const engine::Ref<engine::SkeletonAnimation> ref(header);
    header->SetAnimation(0, AppearAnimation, false, [ref] {
        if (engine::SkeletonAnimation* animation = ref.Get())
            animation->SetAnimation(0, LoopAnimation, true);
    });
}

void BattleResultUI::show_gold(int gold) {
    if (engine::Text* label = _goldLabel.Get())
        label->SetText(LanguageManager::FillFormat("x{0}", {std::to_string(gold)}));
}

void BattleResultUI::show_end(bool heroFell) {
    engine::Text* label = _endLabel.Get();
    if (!label) return;
    label->SetFont(LanguageManager::Instance().CurrentFont());
    label->SetText(LanguageManager::Instance().GetText(heroFell ? FellTextId : LeftTextId));
}

void BattleResultUI::listen_reward() {
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::AD_REWARD_ISSUED, RewardListener(this));
    _listening = true;
}

// Does nothing when not listening, which lets Hide and Release both call it.
void BattleResultUI::stop_listening() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::AD_REWARD_ISSUED, RewardListener(this));
    _listening = false;
}

void BattleResultUI::remove_handlers() {
    if (_okButton) _okButton->onClick.RemoveListener(_okListener);
    if (_doubleButton) _doubleButton->onClick.RemoveListener(_doubleListener);
    _okListener = 0;
    _doubleListener = 0;
}

}  // namespace Tezmo

#include "ui/view/MainUI.h"

#include <any>
#include <memory>
#include <string>

#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "data/RunResume.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"

namespace Tezmo {

namespace {

const int* IntAt(const MessageData& data, size_t index) {
    // Null stands for both a missing entry and one of another type. The match is exact: an any
    // holding a long is not read as an int.
    return index < data.size() ? std::any_cast<int>(&data[index]) : nullptr;
}

}  // namespace

void MainUI::Init() {
    if (_fightButton)
        _fightListener = _fightButton->onClick.AddListener([this] { enter_game_obj(); });
    if (_settingButton)
        _settingListener = _settingButton->onClick.AddListener([this] { setting(); });
    if (_upgradeButton)
        _upgradeListener = _upgradeButton->onClick.AddListener([this] { upgradeUI(); });
    if (_abandonButton)
        _abandonListener = _abandonButton->onClick.AddListener([this] { ask_abandon(); });
    if (_abandonYesButton)
        _abandonYesListener = _abandonYesButton->onClick.AddListener([this] { abandon(); });
    if (_abandonNoButton)
        _abandonNoListener = _abandonNoButton->onClick.AddListener([this] { close_abandon(); });
    EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                         MessageEvent::Bind(this, &MainUI::on_change_language));
}

void MainUI::UpdateView(const MessageData& data) {
    const int* coin = IntAt(data, 0);
    const int* wave = IntAt(data, 1);
    // Both values are checked before either label changes, so a bad message leaves the screen as
    // it was.
    if (!coin || !wave) {
        engine::Log::Error("MainUI: UpdateView expects [coin, best wave]");
        return;
    }
    if (_goldLabel) _goldLabel->SetText(std::to_string(*coin));
    _wave = *wave;
    show_high_label();
}

void MainUI::Show(const MessageData& data) {
    BaseUI::Show(data);
    show_finger();
    offer_run();
}

void MainUI::Release() {
    EventManager::Instance().RemoveListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                            MessageEvent::Bind(this, &MainUI::on_change_language));
    if (_fightButton) _fightButton->onClick.RemoveListener(_fightListener);
    if (_settingButton) _settingButton->onClick.RemoveListener(_settingListener);
    if (_upgradeButton) _upgradeButton->onClick.RemoveListener(_upgradeListener);
    if (_abandonButton) _abandonButton->onClick.RemoveListener(_abandonListener);
    if (_abandonYesButton) _abandonYesButton->onClick.RemoveListener(_abandonYesListener);
    if (_abandonNoButton) _abandonNoButton->onClick.RemoveListener(_abandonNoListener);
    BaseUI::Release();
}

void MainUI::on_change_language(const MessageData&) {
    show_high_label();
    show_run();
    show_abandon_detail();
}

void MainUI::show_high_label() {
    if (!_highLabel) return;
    // The number is passed as text for the placeholder: a wave of 12 goes in as "12". Text and
    // language are looked up on each call, which makes this enough for a language switch.
    _highLabel->SetText(
        LanguageManager::Instance().GetFormatText(HighTextId, {std::to_string(_wave)}));
}

void MainUI::show_finger() {
    engine::GameObject* finger = _finger.Get();
    if (!finger) return;
    // Until the battle tutorial has been closed once, the hand points at the fight button.
    const bool firstRun = GamePrefs::Get(PrefKeys::First) == 0;
    finger->SetActive(firstRun);
    if (!firstRun) return;
    // Played only after the node has been activated above, and a hand without an animator simply
    // stays still.
    if (auto* animator = finger->GetComponent<engine::Animator>()) animator->Play(kFingerState);
}

void MainUI::enter_game_obj() {
    if (_run) RunResume::Choose();
    GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<GameScene>());
}

bool MainUI::IsAbandonAsked() const {
    const engine::GameObject* panel = _abandonPanel.Get();
    return panel && panel->activeSelf();
}

void MainUI::offer_run() {
    _run = RunResume::Offered();
    close_abandon();
    show_run();
}

void MainUI::show_run() {
    const int captionId = _run ? ContinueTextId : FightTextId;
    for (LanguageWidget* caption : {_fightCaption.Get(), _fightShadow.Get()}) {
        if (!caption || caption->id == captionId) continue;
        caption->id = captionId;
        caption->OnLanguageSwitch({});
    }
    if (_abandonButton) _abandonButton->gameObject().SetActive(_run.has_value());
    engine::Text* label = _runLabel.Get();
    if (!label) return;
    label->gameObject().SetActive(_run.has_value());
    if (_run) {
        label->SetText(
            LanguageManager::Instance().GetFormatText(RunWaveTextId, {std::to_string(_run->wave)}));
    }
}

void MainUI::ask_abandon() {
    engine::GameObject* panel = _abandonPanel.Get();
    if (!_run || !panel) return;
    panel->SetActive(true);
    show_abandon_detail();
}

void MainUI::show_abandon_detail() {
    if (!_run || !_abandonDetail) return;
    _abandonDetail->SetText(LanguageManager::Instance().GetFormatText(
        AbandonDetailTextId, {std::to_string(_run->wave), std::to_string(_run->gold)}));
}

void MainUI::close_abandon() {
    if (engine::GameObject* panel = _abandonPanel.Get()) panel->SetActive(false);
}

void MainUI::abandon() {
    close_abandon();
    if (!_run) return;
    const RunSnapshot run = std::move(*_run);
    _run.reset();
    if (AbandonAct) {
        AbandonAct(run);
    } else {
        engine::Log::Error("MainUI: nothing banks the abandoned run {}", run.serial);
    }
    show_run();
}

void MainUI::upgradeUI() {
    GameFacade::Instance().TzUIManager().OpenUI(UIType::UpgradeUI);
}

void MainUI::setting() {
    // The flags are wrapped explicitly as bool values, and a reader has to ask for exactly that
    // type.
    GameFacade::Instance().TzUIManager().OpenUI(UIType::SettingUI,
                                                {std::any(false), std::any(false)});
}

}  // namespace Tezmo

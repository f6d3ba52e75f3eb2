#include "ui/view/MainUI.h"

#include <any>
#include <memory>
#include <string>

#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"

namespace Tezmo {

namespace {

const int* IntAt(const MessageData& data, size_t index) {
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
    EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                         MessageEvent::Bind(this, &MainUI::on_change_language));
}

void MainUI::UpdateView(const MessageData& data) {
    const int* coin = IntAt(data, 0);
    const int* wave = IntAt(data, 1);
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
}

void MainUI::Release() {
    EventManager::Instance().RemoveListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                            MessageEvent::Bind(this, &MainUI::on_change_language));
    if (_fightButton) _fightButton->onClick.RemoveListener(_fightListener);
    if (_settingButton) _settingButton->onClick.RemoveListener(_settingListener);
    if (_upgradeButton) _upgradeButton->onClick.RemoveListener(_upgradeListener);
    BaseUI::Release();
}

void MainUI::on_change_language(const MessageData&) {
    show_high_label();
}

void MainUI::show_high_label() {
    if (!_highLabel) return;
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
    if (auto* animator = finger->GetComponent<engine::Animator>()) animator->Play(kFingerState);
}

void MainUI::enter_game_obj() {
    GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<GameScene>());
}

void MainUI::upgradeUI() {
    GameFacade::Instance().TzUIManager().OpenUI(UIType::UpgradeUI);
}

void MainUI::setting() {
    GameFacade::Instance().TzUIManager().OpenUI(UIType::SettingUI,
                                                {std::any(false), std::any(false)});
}

}  // namespace Tezmo

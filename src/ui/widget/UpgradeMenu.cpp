#include "ui/widget/UpgradeMenu.h"

#include <string>

#include "common/MessageType.h"
#include "config/UpgradeDataManager.h"
#include "engine/platform/Log.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "third/TzTools.h"
#include "ui/view/UpgradeUI.h"
#include "ui/widget/UpgradeWidget.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::UpgradeDataManager;

void SetLabel(engine::Text* label, std::string text) {
    if (!label) return;
    // The font goes with each text, as the panel does not listen for language switches itself.
    label->SetFont(LanguageManager::Instance().CurrentFont());
    label->SetText(std::move(text));
}

}  // namespace

void UpgradeMenu::Init(UpgradeUI* upgradeUI) {
    _popUI = upgradeUI;
    // The tap is wired once; a repeated Init only changes the screen.
    if (!_upgradeButton || _buyListener != 0) return;
    _buyListener = _upgradeButton->onClick.AddListener([this] { on_upgrade_attr(); });
}

void UpgradeMenu::SetContent(UpgradeWidget* widget, bool owned) {
    if (!widget) return;
    const UpgradeData* data = UpgradeDataManager::Instance().GetItem(widget->GetUpgradeId());
    if (!data) {
        engine::Log::Error("UpgradeMenu: no upgrade {}", widget->GetUpgradeId());
        return;
    }
    _widget = widget;
    _upgradeData = *data;
    _owned = owned;
    show_texts(*data);
    show_buttons();
    gameObject().SetActive(true);
}

void UpgradeMenu::UpdateCoin(int coin) {
    _coin = coin;
    if (_upgradeData && gameObject().activeSelf()) show_buttons();
}

void UpgradeMenu::show_buttons() {
    const bool affordable = _upgradeData && _coin >= _upgradeData->NeedGold;
    if (_upgradeButton) _upgradeButton->gameObject().SetActive(!_owned && affordable);
    TzTools::SetActive(_limitButton.Get(), !_owned && !affordable);
    TzTools::SetActive(_doneNode.Get(), _owned);
}

void UpgradeMenu::Awake() {
    EventManager::Instance().AddListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &UpgradeMenu::on_change_language));
}

void UpgradeMenu::OnDestroy() {
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &UpgradeMenu::on_change_language));
}

void UpgradeMenu::on_change_language(const MessageData&) {
    if (_upgradeData) show_texts(*_upgradeData);
}

void UpgradeMenu::show_texts(const UpgradeData& data) {
    const std::string price = std::to_string(data.NeedGold);
    SetLabel(_costLabel.Get(), price);
    SetLabel(_limitLabel.Get(), price);
    SetLabel(_titleLabel.Get(), LanguageManager::Instance().GetText(data.NameId));
    SetLabel(_upLabel.Get(), LanguageManager::FillFormat("+{0}", {std::to_string(data.Value)}));
}

void UpgradeMenu::Hide() {
    gameObject().SetActive(false);
}

void UpgradeMenu::on_upgrade_attr() {
    if (!UpgradeAct || !_upgradeData) return;
    // A refused purchase ends here, with neither effect nor notice to the screen.
    if (!UpgradeAct(_upgradeData->Id)) return;
    if (UpgradeWidget* row = _widget.Get()) play_effect(row->gameObject());
    if (UpgradeUI* screen = _popUI.Get()) screen->on_upgrade_victory();
}

void UpgradeMenu::Release() {
    if (_upgradeButton && _buyListener != 0) _upgradeButton->onClick.RemoveListener(_buyListener);
    _buyListener = 0;
}

void UpgradeMenu::play_effect(const engine::GameObject& row) {
    engine::SkeletonAnimation* effect = _upGraphic.Get();
    if (!effect) return;
    engine::GameObject& node = effect->gameObject();
    node.transform().SetPosition(row.transform().position());
    node.SetActive(true);
    // A Ref rather than a pointer, so the callback can tell whether the node still exists when the
    // animation ends.
    engine::Ref<engine::GameObject> shown(&node);
    // A burst played once holds its last pose; it goes away when it has played.
    effect->SetAnimation(0, UpgradeAnimation, false, [shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace Tezmo

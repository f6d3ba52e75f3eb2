#include "ui/widget/LanguageRow.h"

#include "common/MessageType.h"
#include "third/EventManager.h"
#include "third/GameLanguages.h"
#include "third/LanguageChoice.h"
#include "third/LanguageManager.h"

namespace Tezmo {

void LanguageRow::Awake() {
    EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                         MessageEvent::Bind(this, &LanguageRow::OnLanguageSwitch));
    if (_button) _clickListener = _button->onClick.AddListener([this] { on_next_language(); });
    Refresh();
}

void LanguageRow::OnDestroy() {
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &LanguageRow::OnLanguageSwitch));
    if (_button) _button->onClick.RemoveListener(_clickListener);
}

void LanguageRow::OnLanguageSwitch(const MessageData&) {
    Refresh();
}

void LanguageRow::on_next_language() {
    LanguageChoice::Choose(GameLanguages::Next(LanguageManager::Instance().currentLanguageID()));
}

void LanguageRow::Refresh() {
    engine::Text* label = _nameLabel.Get();
    if (!label) return;
    const LanguageManager& manager = LanguageManager::Instance();
    const GameLanguages::Language* language = GameLanguages::Find(manager.currentLanguageID());
    label->SetFont(manager.CurrentFont());
    label->SetText(language ? language->name : "");
}

}  // namespace Tezmo

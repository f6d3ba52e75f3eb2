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
    SettingStepRow::Awake();
}

void LanguageRow::OnDestroy() {
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &LanguageRow::OnLanguageSwitch));
    SettingStepRow::OnDestroy();
}

void LanguageRow::OnLanguageSwitch(const MessageData&) {
    Refresh();
}

void LanguageRow::StepToNext() {
    LanguageChoice::Choose(GameLanguages::Next(LanguageManager::Instance().currentLanguageID()));
}

std::string LanguageRow::CurrentText() const {
    const GameLanguages::Language* language =
        GameLanguages::Find(LanguageManager::Instance().currentLanguageID());
    return language ? language->name : "";
}

}  // namespace Tezmo

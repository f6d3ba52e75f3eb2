/*
 * Gives the label on the same object the current language's font, once on waking and again on each
 * language switch message.
 */
#include "ui/widget/FontWidget.h"

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"

namespace Tezmo {

void FontWidget::Awake() {
    EventManager::Instance().AddListener(MessageType::LOCAL_LANGUAGE_SWITCH,
                                         MessageEvent::Bind(this, &FontWidget::OnLanguageSwitch));
    label = GetComponent<engine::Text>();
    if (!label) engine::Log::Warning("FontWidget on '{}': no label", gameObject().name());
    Refresh();
}

void FontWidget::OnDestroy() {
    // Bound to the same object and method as in Awake, so that the removal finds that
    // registration.
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &FontWidget::OnLanguageSwitch));
}

void FontWidget::OnLanguageSwitch(const MessageData&) {
    Refresh();
}

void FontWidget::Refresh() {
    // Without a label a switch message changes nothing.
    if (engine::Text* text = label.Get()) text->SetFont(LanguageManager::Instance().CurrentFont());
}

}  // namespace Tezmo

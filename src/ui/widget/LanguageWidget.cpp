/*
 * Keeps a label in step with the current language. Awake registers the listener, finds the label
 * and fills it; each switch repeats only the filling through Refresh, and OnDestroy takes the
 * listener off again.
 */
#include "ui/widget/LanguageWidget.h"

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"

namespace Tezmo {

void LanguageWidget::Awake() {
    EventManager::Instance().AddListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &LanguageWidget::OnLanguageSwitch));
    label = GetComponent<engine::Text>();
    if (!label) engine::Log::Warning("LanguageWidget on '{}': no label", gameObject().name());
    Refresh();
}

void LanguageWidget::OnEnable() {
    if (!_container) return;
    // The widget's own rectangle goes first, so that the container is laid out after its content
    // has been.
    engine::RectTransform::Of(gameObject()).ForceRebuildLayout();
    _container->ForceRebuildLayout();
}

void LanguageWidget::OnDestroy() {
    EventManager::Instance().RemoveListener(
        MessageType::LOCAL_LANGUAGE_SWITCH,
        MessageEvent::Bind(this, &LanguageWidget::OnLanguageSwitch));
}

void LanguageWidget::OnLanguageSwitch(const MessageData&) {
    Refresh();
}

void LanguageWidget::Refresh() {
    engine::Text* text = label.Get();
    if (!text) return;
    const LanguageManager& language = LanguageManager::Instance();
    text->SetFont(language.CurrentFont());
    text->SetText(language.GetText(id));
}

}  // namespace Tezmo

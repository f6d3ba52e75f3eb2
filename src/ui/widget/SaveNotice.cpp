#include "ui/widget/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "third/LanguageManager.h"

namespace Tezmo {

void SaveNotice::Tell(int textId) {
    _textId = textId;
    _left = showSeconds;
    if (engine::Text* label = _label.Get()) {
        const LanguageManager& language = LanguageManager::Instance();
        label->SetFont(language.CurrentFont());
        label->SetText(language.GetText(textId));
    }
    gameObject().SetAsLastSibling();
    gameObject().SetActive(true);
}

bool SaveNotice::IsShowing() const {
    return _left > 0.0f && gameObject().activeInHierarchy();
}

void SaveNotice::Update() {
    if (_left <= 0.0f) return;
    // Views opened meanwhile go last under the root; the notice stays above them.
    const engine::GameObject* root = gameObject().parent();
    if (root && gameObject().GetSiblingIndex() + 1 != root->childCount()) {
        gameObject().SetAsLastSibling();
    }
    _left -= engine::Time::unscaledDeltaTime();
    if (_left <= 0.0f) gameObject().SetActive(false);
}

}  // namespace Tezmo

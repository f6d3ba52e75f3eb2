#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "third/MessageData.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Tezmo {

// Puts the localized text `id` and the language's font on the label of its object, and again
// on every language switch.
//
// Template fields ("LanguageWidget"): "id" (int), "_container" (path of a node whose
// rectangle is laid out again whenever the widget becomes active).
class LanguageWidget : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::RectTransform> _container;

    // Font and text again; the answer to "LOCAL_LANGUAGE_SWITCH".
    void OnLanguageSwitch(const MessageData& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
};

}  // namespace Tezmo

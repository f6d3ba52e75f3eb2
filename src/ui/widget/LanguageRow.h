#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "third/MessageData.h"

namespace Tezmo {

// The settings row of the language: its button shows the current language by its own name,
// and each press chooses the next one (LanguageChoice), which relabels every view at once.
//
// Template fields ("LanguageRow"): "_button" and "_nameLabel", node paths of the button and of
// the label that names the language.
class LanguageRow : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _nameLabel;

    // The answer to "LOCAL_LANGUAGE_SWITCH".
    void OnLanguageSwitch(const MessageData& data);
    void on_next_language();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    uint64_t _clickListener = 0;
};

}  // namespace Tezmo

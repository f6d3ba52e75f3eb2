#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "third/MessageData.h"

namespace engine {
class Text;
}  // namespace engine

namespace Tezmo {

// Puts the language's font on the label of its object, and again on every language switch.
// Registered as "FontWidget"; it has no template fields.
class FontWidget : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    // The answer to "LOCAL_LANGUAGE_SWITCH".
    void OnLanguageSwitch(const MessageData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
};

}  // namespace Tezmo

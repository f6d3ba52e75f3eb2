#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Tezmo {

// A short line across the top of the screen that tells the player about the save. It shows
// for `showSeconds` of real time (game time may stand still behind a dialog), then hides.
//
// Template fields ("SaveNotice"): "_label" (path of the Text), "showSeconds" (float).
class SaveNotice : public engine::Component {
public:
    static constexpr const char* TemplateName = "notice/SaveNotice";
    // "The game cannot save ...": the saves fail; what was earned is kept in memory.
    static constexpr int FailedTextId = 1500;
    // "Saved again.": a save reached the disk after failing.
    static constexpr int ResumedTextId = 1501;

    engine::Ref<engine::Text> _label;
    float showSeconds = 6.0f;

    // Shows the localized text `textId` on top of everything, for showSeconds from now.
    void Tell(int textId);
    bool IsShowing() const;
    int TextId() const { return _textId; }

protected:
    void Update() override;

private:
    float _left = 0.0f;
    int _textId = 0;
};

}  // namespace Tezmo

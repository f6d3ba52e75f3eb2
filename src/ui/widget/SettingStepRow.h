#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tezmo {

// A settings row that steps through a few choices: its button shows the current one, and each
// press takes the next.
//
// Template fields (of each kind of row): "_button" and "_valueLabel", node paths of the button
// and of the label on it.
class SettingStepRow : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _valueLabel;

    // What a press does: the next choice is taken, then shown.
    void on_press();

protected:
    void Awake() override;
    // The choice may have changed while the row was away (a script, a run's own setting).
    void OnEnable() override;
    void OnDestroy() override;

    // Takes the choice after the current one.
    virtual void StepToNext() = 0;
    // The current choice as the button shows it.
    virtual std::string CurrentText() const = 0;
    void Refresh();

private:
    uint64_t _clickListener = 0;
};

}  // namespace Tezmo

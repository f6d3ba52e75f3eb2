#include "ui/widget/SettingStepRow.h"

namespace Tezmo {

void SettingStepRow::Awake() {
    if (_button) _clickListener = _button->onClick.AddListener([this] { on_press(); });
    Refresh();
}

void SettingStepRow::OnEnable() {
    Refresh();
}

void SettingStepRow::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(_clickListener);
}

void SettingStepRow::on_press() {
    StepToNext();
    Refresh();
}

void SettingStepRow::Refresh() {
    if (engine::Text* label = _valueLabel.Get()) label->SetText(CurrentText());
}

}  // namespace Tezmo

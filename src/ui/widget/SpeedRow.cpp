#include "ui/widget/SpeedRow.h"

#include "manager/BattleSpeedChoice.h"

namespace Tezmo {

void SpeedRow::Awake() {
    if (_button) _clickListener = _button->onClick.AddListener([this] { on_next_speed(); });
    Refresh();
}

void SpeedRow::OnEnable() {
    Refresh();
}

void SpeedRow::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(_clickListener);
}

void SpeedRow::on_next_speed() {
    BattleSpeedChoice::Choose(BattleSpeedChoice::Next(BattleSpeedChoice::Current()));
    Refresh();
}

void SpeedRow::Refresh() {
    if (engine::Text* label = _valueLabel.Get())
        label->SetText(BattleSpeedChoice::Label(BattleSpeedChoice::Current()));
}

}  // namespace Tezmo

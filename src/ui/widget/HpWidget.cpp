#include "ui/widget/HpWidget.h"

#include "engine/core/GameObject.h"
#include "ui/widget/HudNumbers.h"

namespace Tezmo {

void HpWidget::Init(int32_t maxHp) {
    _maxHp = maxHp;
    if (_hpSlider) _hpSlider->SetValue(1.0f);
    ResetPrep();
}

void HpWidget::SetHp(int32_t hp) {
    if (_hpSlider) _hpSlider->SetValue(HudNumbers::Fraction(hp, _maxHp));
}

void HpWidget::Prep(int32_t hp, int32_t damage) {
    // In floats: the sum of three table-sized ints need not fit one.
    if (_maxHp <= 0) {
        set_prep(0.0f);
        return;
    }
    const double lost = static_cast<double>(damage) + _maxHp - hp;
    set_prep(static_cast<float>(lost / _maxHp));
}

void HpWidget::ResetPrep() {
    set_prep(0.0f);
}

void HpWidget::SetStauts(bool flag) {
    ResetPrep();
    gameObject().SetActive(flag);
}

float HpWidget::HpValue() const {
    return _hpSlider ? _hpSlider->value() : 0.0f;
}

float HpWidget::PrepValue() const {
    return _prepSlider ? _prepSlider->fillAmount() : 0.0f;
}

void HpWidget::set_prep(float amount) {
    if (_prepSlider) _prepSlider->SetFillAmount(HudNumbers::Clamp01(amount));
}

}  // namespace Tezmo

/*
 * Keeps a value within 0..1 and shows it through the fill rectangle's right anchor; listeners are
 * called from SetValue alone, after the fill has been updated.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void Slider::SetValue(float value) {
    const float v = Clamp01(value);
    // Compared after clamping, so SetValue(1.5) on a full bar notifies nobody.
    if (v == _value) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    ShowFill();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    ShowFill();
}

void Slider::Awake() {
    _awake = true;
    ShowFill();
}

void Slider::ShowFill() {
    if (!_awake) return;
    if (RectTransform* fill = _fillRect.Get()) fill->SetAnchors({0.0f, 0.0f}, {_value, 1.0f});
}

}  // namespace engine

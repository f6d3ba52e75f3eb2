#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A bar showing a value from 0 to 1 (hit points). The fill rectangle spans from the left of
// the slider's area to the value: its anchors become (0, 0) to (value, 1).
//
// Template fields: "value" (0..1), "fillRect" (node path in the template).
class Slider : public Component {
public:
    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    // Clamped to 0..1 (not a number gives 0); listeners hear only real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    RectTransform* fillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);

protected:
    void Awake() override;

private:
    void ShowFill();

    float _value = 0.0f;
    Ref<RectTransform> _fillRect;
    // Until Awake a template is still being loaded: the fill's own fields come later.
    bool _awake = false;
};

}  // namespace engine

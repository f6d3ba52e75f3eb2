#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Tezmo {

// The hit-point bar over one monster: the remaining hit points, and behind them a preview
// of what the chain being drawn will take.
//
// Template fields ("HpWidget"), node paths from the bar's own node, so that copies made at
// run time find their parts: "_hpSlider" (a Slider), "_hpFill" (the slider's fill rectangle),
// "_prepSlider" (a filled Image, mirrored so that it fills from the right).
class HpWidget : public engine::Component {
public:
    // A new monster: the bar full, no preview.
    void Init(int32_t maxHp);
    void SetHp(int32_t hp);
    // The preview covers the hit points already lost plus `damage`.
    void Prep(int32_t hp, int32_t damage);
    void ResetPrep();
    // Clears the preview, then shows or hides the bar.
    void SetStauts(bool flag);

    int32_t MaxHp() const { return _maxHp; }
    float HpValue() const;
    float PrepValue() const;

    engine::Ref<engine::Slider> _hpSlider;
    engine::Ref<engine::Image> _prepSlider;
    int32_t _maxHp = 0;

private:
    void set_prep(float amount);
};

}  // namespace Tezmo

#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tezmo {

// The settings row of the game speed: its button shows how fast battles run ("1×", "1.5×",
// "2×") and each press chooses the next speed (BattleSpeedChoice).
//
// Template fields ("SpeedRow"): "_button" and "_valueLabel", node paths of the button and of
// the label that shows the speed.
class SpeedRow : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _valueLabel;

    void on_next_speed();

protected:
    void Awake() override;
    // The speed may have changed while the row was away (a script, another run's choice).
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    uint64_t _clickListener = 0;
};

}  // namespace Tezmo

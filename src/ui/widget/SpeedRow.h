#pragma once

#include <string>

#include "ui/widget/SettingStepRow.h"

namespace Tezmo {

// The settings row of the game speed: "1×", "1.5×" or "2×", how fast battles run; each press
// chooses the next speed (BattleSpeedChoice). Registered as "SpeedRow".
class SpeedRow : public SettingStepRow {
protected:
    void StepToNext() override;
    std::string CurrentText() const override;
};

}  // namespace Tezmo

#include "ui/widget/SpeedRow.h"

#include "manager/BattleSpeedChoice.h"

namespace Tezmo {

void SpeedRow::StepToNext() {
    BattleSpeedChoice::Choose(BattleSpeedChoice::Next(BattleSpeedChoice::Current()));
}

std::string SpeedRow::CurrentText() const {
    return BattleSpeedChoice::Label(BattleSpeedChoice::Current());
}

}  // namespace Tezmo

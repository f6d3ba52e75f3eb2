#include "ui/view/BattleComponents.h"

namespace Tezmo {

void RegisterBattleComponents() {}

}  // namespace Tezmo

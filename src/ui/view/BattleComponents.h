#pragma once

namespace Tezmo {

// Registers the components of the battle screen's templates.
void RegisterBattleComponents();

}  // namespace Tezmo

#include "game/role/Skill/BreakArmorChain.h"

namespace Tezmo {

void BreakArmorChain::EndChain(ChainParam& /*param*/) {}

}  // namespace Tezmo

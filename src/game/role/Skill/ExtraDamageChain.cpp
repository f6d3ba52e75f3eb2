#include "game/role/Skill/ExtraDamageChain.h"

namespace Tezmo {

void ExtraDamageChain::EndChain(ChainParam& /*param*/) {}

}  // namespace Tezmo

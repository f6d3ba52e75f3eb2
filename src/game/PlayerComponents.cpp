#include "game/PlayerComponents.h"

namespace Tezmo {

void RegisterPlayerComponents() {}

}  // namespace Tezmo

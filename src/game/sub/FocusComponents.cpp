#include "game/sub/FocusComponents.h"

namespace Tezmo {

void RegisterFocusComponents() {}

}  // namespace Tezmo

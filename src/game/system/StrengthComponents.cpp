/*
 * Makes the hero's growth component available to templates under the name "GrowupSystem".
 */
#include "game/system/StrengthComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/system/GrowupSystem.h"

namespace Tezmo {

void RegisterStrengthComponents() {
    engine::ComponentRegistry::Instance().Register<GrowupSystem>("GrowupSystem");
}

}  // namespace Tezmo

/*
 * Ties the template name "ComboWidget" to its component class in the engine's registry.
 */
#include "game/PlayerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/sub/ComboWidget.h"

namespace Tezmo {

void RegisterPlayerComponents() {
    engine::ComponentRegistry::Instance().Register<ComboWidget>("ComboWidget");
}

}  // namespace Tezmo

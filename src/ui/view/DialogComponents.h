#pragma once

namespace Tezmo {

// Registers the components of the battle dialogs' templates (strength choice, result,
// revival, skip).
void RegisterDialogComponents();

}  // namespace Tezmo

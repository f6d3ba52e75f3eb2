#pragma once

namespace Tezmo {

// Registers the focus and indicator components of the board's and the monsters' templates.
void RegisterFocusComponents();

}  // namespace Tezmo

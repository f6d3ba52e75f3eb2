#pragma once

namespace Tezmo {

// Registers with engine::ComponentRegistry the components that templates may name from the
// resource and view framework: "AutoRecover", "AutoHide" (_duration), "LoadingUI" (_clips,
// _progress, _perLabel). Call once at start-up, before the first template is built.
void RegisterResourceComponents();

}  // namespace Tezmo

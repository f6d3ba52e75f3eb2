#pragma once

namespace Tezmo {

// Registers with engine::ComponentRegistry the components of the home, upgrade, settings and
// tutorial views: "MainUI", "UpgradeUI", "UpgradeWidget", "UpgradeMenu", "SettingUI",
// "NewBeeUI" (each reads "_clips" and its node fields). Call once at start-up, before the
// first template is built.
void RegisterScreenComponents();

}  // namespace Tezmo

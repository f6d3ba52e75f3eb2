#pragma once

namespace Tezmo {

// Registers with engine::ComponentRegistry the strengthening components of the hero's
// template: "GrowupSystem" (no template fields). Call once at start-up, before the first
// template is built.
void RegisterStrengthComponents();

}  // namespace Tezmo

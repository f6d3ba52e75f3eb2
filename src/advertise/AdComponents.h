#pragma once

namespace Tezmo {

// Registers the component types of the advertising side (the wait view). Idempotent.
void RegisterAdComponents();

}  // namespace Tezmo

#pragma once

namespace Tezmo {

// Registers the components of the link input's templates ("ComboWidget").
void RegisterPlayerComponents();

}  // namespace Tezmo

#pragma once

#include "game/role/IAttr.h"

namespace Tezmo {

// The hero's attribute record; it has nothing beyond the common fields.
class HeroAttr : public IAttr {};

}  // namespace Tezmo

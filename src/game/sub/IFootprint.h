#pragma once

#include <vector>

#include "game/Coordinate.h"

namespace Tezmo {

// What an actor covers besides its anchor cell: the offsets of its attribute record's `Size`
// (X columns to the right, Y rows upward). The actor component implements it, so that the
// actor's Locator can list every cell it stands on.
class IFootprint {
public:
    virtual ~IFootprint() = default;
    virtual const std::vector<Coordinate>& GetFootprint() const = 0;
};

}  // namespace Tezmo

#pragma once

#include "engine/backend/Color.h"
#include "engine/core/Math.h"

namespace engine {

// A corner of a text quad as a vertex modifier sees it: position in the node's space
// (pivot origin, canvas units, y up) and colour.
struct UiVertex {
    Vector2 position;
    Color color = Color::White();
};

}  // namespace engine

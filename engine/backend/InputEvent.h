#pragma once

#include "engine/core/Math.h"

namespace engine {

// One platform event in plain terms: what the window backend makes of SDL's events and what
// tests inject. Positions are output pixels.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Quit, Resized, Paused, Resumed };

    Type type = Type::PointerMove;
    Vector2 position;
};

}  // namespace engine

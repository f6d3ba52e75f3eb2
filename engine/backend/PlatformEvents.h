#pragma once

#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

// The primary pointer: the mouse's left button or the first finger down, whichever the
// player uses. Position is in output pixels (the same space RenderDevice draws in).
struct PointerState {
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;  // a tap within one frame has both flags and is not held
    Vector2 position;
};

// What the platform reported since the previous poll. "ThisFrame" flags and `resized`,
// `paused`, `resumed` last one poll; the other fields are states.
struct PlatformEvents {
    PointerState pointer;
    // Every change of the primary pointer since the previous poll, in order: the presses,
    // moves and releases the pointer state above sums up (only PointerDown, PointerMove and
    // PointerUp). A drag faster than the frames shows each sample here.
    std::vector<InputEvent> pointerEvents;
    bool quitRequested = false;  // stays set once asked
    bool resized = false;        // the output size changed
    bool paused = false;         // the app went to the background or lost focus
    bool resumed = false;        // and came back
    bool inBackground = false;
};

}  // namespace engine

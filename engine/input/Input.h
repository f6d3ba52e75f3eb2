#pragma once

#include <span>

#include "engine/backend/InputEvent.h"
#include "engine/backend/PlatformEvents.h"

namespace engine {

// What the frame's input step saw of the primary pointer (mouse and touch as one), in
// output pixels. The host copies the backend's state in at step 2 of every frame.
class Input {
public:
    static const PointerState& pointer();
    static bool GetMouseButton() { return pointer().held; }
    static bool GetMouseButtonDown() { return pointer().pressedThisFrame; }
    static bool GetMouseButtonUp() { return pointer().releasedThisFrame; }
    static Vector2 mousePosition() { return pointer().position; }
    // The pointer's presses, moves and releases of this frame in the order they happened;
    // `pointer()` is where they ended. Empty when the pointer did not change.
    static std::span<const InputEvent> pointerEvents();

    // Step 2: a new frame of input; the "this frame" flags and events last one frame.
    static void BeginFrame();
    static void Set(const PointerState& state, std::span<const InputEvent> events = {});
    static void Reset();
};

}  // namespace engine

#pragma once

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

    // Step 2: a new frame of input; the "this frame" flags last one frame.
    static void BeginFrame();
    static void Set(const PointerState& state);
    static void Reset();
};

}  // namespace engine

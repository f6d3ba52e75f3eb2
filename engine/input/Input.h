#pragma once

#include "engine/core/Math.h"

namespace engine {

// The primary pointer: mouse and touch become one. Position in output pixels,
// origin at the top left.
struct PointerState {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    Vector2 position;
};

// What the frame's input step saw. The backend (or a test's scripted pointer) feeds it.
class Input {
public:
    static const PointerState& pointer();
    static bool GetMouseButton() { return pointer().held; }
    static bool GetMouseButtonDown() { return pointer().pressed; }
    static bool GetMouseButtonUp() { return pointer().released; }
    static Vector2 mousePosition() { return pointer().position; }

    // Frame step 2: start a new frame of input (clears pressed/released).
    static void BeginFrame();
    // Pointer events of this frame, in the order they happened.
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void Reset();
};

}  // namespace engine

#pragma once

namespace engine {

// What the device keeps for itself at the top and the bottom of the screen (status bar,
// notch, gesture bar), in canvas units. Zero on a desktop window. Anchored controls stay
// inside (SafeArea).
class SafeInsets {
public:
    static float top();
    static float bottom();
    // Negative or non-finite values count as 0.
    static void Set(float top, float bottom);
};

}  // namespace engine

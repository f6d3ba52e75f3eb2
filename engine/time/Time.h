#pragma once

#include <cstdint>

namespace engine {

// The frame's clock as game code reads it. The engine advances it once per frame
// (step 3 of the frame); game code only reads it, and one owner in the game sets the scale.
class Time {
public:
    // Game time: the unscaled delta times the time scale. 0 while the game is paused.
    static float deltaTime();
    // Real frame time, clamped after stalls so a long hitch does not jump the game.
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Sum of game deltas and of unscaled deltas since the engine started.
    static double time();
    static double unscaledTime();
    // Wall-clock seconds since the engine started (not clamped, not scaled).
    static double realtimeSinceStartup();
    static uint64_t frameCount();

    // The longest unscaled delta one frame may report.
    static constexpr float kMaxDelta = 0.1f;

    // For the engine's frame loop and for tests that drive the clock by hand.
    static void Reset();
    static void Advance(float unscaledDelta, double realNow);
};

}  // namespace engine

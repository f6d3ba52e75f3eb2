/*
 * Holds one shared clock that Advance moves on and the getters read. Between two calls of Advance
 * the times and deltas stay fixed unless Reset clears them, so code within a frame sees the same
 * values.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realNow = 0.0;
    uint64_t frames = 0;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

}  // namespace

float Time::deltaTime() {
    return TheClock().delta;
}
float Time::unscaledDeltaTime() {
    return TheClock().unscaledDelta;
}
float Time::timeScale() {
    return TheClock().scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so Advance never moves game time backwards.
    TheClock().scale = std::max(0.0f, scale);
}
double Time::time() {
    return TheClock().time;
}
double Time::unscaledTime() {
    return TheClock().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return TheClock().realNow;
}
uint64_t Time::frameCount() {
    return TheClock().frames;
}

void Time::Reset() {
    TheClock() = Clock{};
}

void Time::Advance(float unscaledDelta, double realNow) {
    Clock& c = TheClock();
    // With scale 0.5, a stall of 0.4 s gives an unscaled delta of 0.1 and a game delta of 0.05.
    c.unscaledDelta = std::clamp(unscaledDelta, 0.0f, kMaxDelta);
    c.delta = c.unscaledDelta * c.scale;
    c.time += c.delta;
    c.unscaledTime += c.unscaledDelta;
    c.realNow = realNow;
    ++c.frames;
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/ColorF.h"

namespace engine {

// How a ParticleSystem bursts. Ranges are [min, max], drawn uniformly per particle from
// engine::Random. Distances are in the system's local units; angles in degrees, 0 pointing
// right and 90 up.
struct ParticleSettings {
    std::string texture;    // resource name, like a sprite's
    int count = 12;         // particles per burst
    float duration = 1.0f;  // seconds of one cycle; time() stops here unless looping
    Vector2 lifetime{0.5f, 0.8f};
    Vector2 speed{1.0f, 3.0f};    // units per second
    Vector2 angle{0.0f, 360.0f};  // direction of flight
    float radius = 0.0f;          // particles start this far out along their direction
    float gravity = 0.0f;         // units per second squared, pulling down
    Vector2 spin{0.0f, 0.0f};     // degrees per second
    float startScale = 1.0f;      // of the texture's own size (at pixelsPerUnit)
    float endScale = 0.3f;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
    ColorF color;
    float pixelsPerUnit = 100.0f;
    bool looping = false;     // burst again every duration until stopped
    bool playOnAwake = true;  // play whenever the object becomes active
    bool additive = false;    // glows add to what is behind
};

}  // namespace engine

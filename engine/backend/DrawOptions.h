#pragma once

#include "engine/backend/BlendMode.h"
#include "engine/backend/Color.h"
#include "engine/core/Math.h"

namespace engine {

// How RenderDevice::Draw places a texture beyond its destination rectangle.
struct DrawOptions {
    // Clockwise rotation in degrees (y grows downwards on screen).
    float angleDegrees = 0.0f;
    // The rotation centre as a fraction of the destination rectangle: (0.5, 0.5) is its centre.
    Vector2 pivot{0.5f, 0.5f};
    // Multiplies the texture's colour and alpha; white leaves it as it is.
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
};

}  // namespace engine

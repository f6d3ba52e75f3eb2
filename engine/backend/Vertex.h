#pragma once

#include "engine/backend/Color.h"
#include "engine/core/Math.h"

namespace engine {

// One corner of a triangle for RenderDevice::DrawTriangles.
struct Vertex {
    Vector2 position;  // output pixels
    Color color = Color::White();
    Vector2 uv;  // texture coordinates in [0, 1]; ignored when drawing without a texture
};

}  // namespace engine

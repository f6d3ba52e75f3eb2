#pragma once

#include <array>
#include <optional>

#include "engine/backend/BlendMode.h"
#include "engine/backend/Color.h"
#include "engine/core/Math.h"
#include "engine/render/ClipPlane.h"

namespace engine {

class Camera;
class RenderDevice;
class Texture;

// One textured quad of the world, ready to draw: its corners in world space (bottom-left,
// bottom-right, top-right, top-left of the sprite) with their texture coordinates.
struct SpriteQuad {
    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> uvs{Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}};
    Color tint = Color::White();
    BlendMode blend = BlendMode::Alpha;
    std::optional<ClipPlane> clip;

    // Draws through `camera`: an upright quad at the texture's own size as one copy, anything
    // else (turned, stretched, clipped: only the part in front of the plane) as triangles.
    void Draw(RenderDevice& device, const Camera& camera, const Texture& texture) const;
};

}  // namespace engine

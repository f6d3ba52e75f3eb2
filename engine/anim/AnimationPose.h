#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// What an animation shows at one instant: a texture (resource name, empty for "leave the
// texture alone") and a small offset, scale and roll on top of the node's own placement.
struct AnimationPose {
    std::string texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
    float angle = 0.0f;  // degrees about the view axis
};

}  // namespace engine

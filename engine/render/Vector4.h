#pragma once

#include "engine/core/Math.h"

namespace engine {

// Four floats: the vector properties of materials ("_o_position", "_clip_dir").
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector3 xyz() const { return {x, y, z}; }
    static constexpr Vector4 From(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
};

}  // namespace engine

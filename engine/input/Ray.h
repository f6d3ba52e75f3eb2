#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half line: the points origin + t * direction for t >= 0. The direction is kept at unit
// length (a zero direction stays zero and hits nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards) {
        const float length = towards.Length();
        direction = length > 0.0f ? towards * (1.0f / length) : Vector3::zero();
    }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

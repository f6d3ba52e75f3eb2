#pragma once

#include "engine/core/Math.h"

namespace engine {

// A plane through `origin` with normal `normal`; points behind it (opposite to the normal)
// are cut away.
struct ClipPlane {
    Vector3 origin;
    Vector3 normal;

    float SignedDistance(Vector3 p) const {
        const Vector3 d = p - origin;
        return d.x * normal.x + d.y * normal.y + d.z * normal.z;
    }
};

}  // namespace engine

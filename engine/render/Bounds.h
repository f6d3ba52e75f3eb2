#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box: the world bounds of renderers and colliders, the local bounds of
// meshes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }

    static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) {
        return {(lo + hi) * 0.5f, hi - lo};
    }
    // The smallest box holding both this one and `point`.
    Bounds Encapsulate(Vector3 point) const {
        const Vector3 lo = min(), hi = max();
        return FromMinMax(
            {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
            {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
    }
    // Overlap seen along z (what an orthographic camera looking down z cares about).
    constexpr bool OverlapsXY(const Bounds& o) const {
        return min().x <= o.max().x && o.min().x <= max().x && min().y <= o.max().y &&
               o.min().y <= max().y;
    }
};

}  // namespace engine

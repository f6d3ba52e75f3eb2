#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/backend/RectF.h"
#include "engine/core/Math.h"

namespace engine {

// The boxes a straight pointer movement passes through, in the order it reaches them: what a
// drag slow enough to be sampled on every box would have touched. Boxes are screen rectangles.
class SegmentWalk {
public:
    // Indices into `boxes`. A box the segment runs through for some length counts, however
    // little (a clipped corner counts); a box it only touches at one point does not, so an
    // exact diagonal through a shared corner goes straight to the diagonal neighbour. A box
    // the segment starts in comes first; boxes reached at the same point keep their order.
    // A segment of no length crosses the boxes that contain its point. Boxes are half open,
    // as RectF::Contains has them: a segment along a shared edge is in the box past it.
    static std::vector<size_t> Crossed(Vector2 from, Vector2 to, std::span<const RectF> boxes);

    // Shorter stretches inside a box, in pixels, count as touching it at a point.
    static constexpr float kMinStretch = 1e-3f;
};

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"

namespace engine {

class Camera;

// The colliders a pointer passes over between two samples, for drags too fast to be sampled
// on every cell: each collider is seen as the screen rectangle its box covers through the
// camera, and the walk between the samples follows SegmentWalk.
class ScreenSweep {
public:
    // The active colliders on `layer` (empty: every layer) in the order the pointer reaches
    // them moving from `from` to `to` (screen points).
    static std::vector<Ref<BoxCollider>> Cast(const Camera& camera, Vector2 from, Vector2 to,
                                              std::string_view layer);
};

}  // namespace engine

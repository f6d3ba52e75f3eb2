#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;

// Raycasts of the canvases at a screen point (output pixels): raycast-target graphics whose
// rectangle holds the point, inside their clip, whose CanvasGroups block raycasts, on active
// root canvases. Transparent graphics count (an alpha-0 image is a blocker).
class UiRaycast {
public:
    UiRaycast() = delete;

    // Every hit, top-most first (reverse draw order).
    static std::vector<Graphic*> All(Vector2 screenPoint);
    static Graphic* TopMost(Vector2 screenPoint);
    // The top-most hit that `accept` takes; null when it takes none.
    static Graphic* TopMost(Vector2 screenPoint, const std::function<bool(const Graphic&)>& accept);
    static bool IsOverTarget(Vector2 screenPoint) { return TopMost(screenPoint) != nullptr; }
    // Whether the primary pointer is over any raycast target now (also in the frame it is
    // released, at the release position).
    static bool IsPointerOverTarget();
};

}  // namespace engine

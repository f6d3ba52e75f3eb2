#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the raycasts of its node's subtree to the node's rectangle (the
// viewport of a scroll view). A ScrollRect adds one to its viewport. No template fields.
class RectMask2D : public Component {};

}  // namespace engine

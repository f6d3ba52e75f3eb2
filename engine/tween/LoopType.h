#pragma once

namespace engine {

// How a looping tween begins each new cycle: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace engine

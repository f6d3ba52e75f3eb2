#pragma once

namespace engine {

// Registers the animation components with the ComponentRegistry:
//   "Animator"           fields "controller", "speed", "prefix", "sprite"
//   "SkeletonAnimation"  fields "skeleton", "animation", "loop", "timeScale", "unscaledTime",
//                        "sprite"
// (see Animator.h and SkeletonAnimation.h for what each means).
void RegisterAnimComponents();

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// A call a clip makes when its playback passes `time` (seconds into the clip):
// the animator hands `function` and `argument` to the AnimationEventReceivers of its node.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string argument;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Implemented by components that react to clip events. The animator delivers each event to
// every receiver on its own node; when its node has none, to those of the nearest parent that
// has any.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& function, const std::string& argument) = 0;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A view clip: keyframes of the node's scale and group alpha over `length` seconds. Each
// key may set either or both; values between keys are interpolated linearly, and hold
// before the first and after the last key of their kind.
struct UiAnimationClip {
    struct Key {
        float time = 0.0f;
        std::optional<Vector2> scale;
        std::optional<float> alpha;
    };

    std::string name;
    float length = 0.0f;
    std::vector<Key> keys;  // sorted by time

    std::optional<Vector2> ScaleAt(float time) const;
    std::optional<float> AlphaAt(float time) const;
};

}  // namespace engine

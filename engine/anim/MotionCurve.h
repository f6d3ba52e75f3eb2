#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The procedural part of a clip: key poses over the clip's seconds, eased between keys
// (smoothstep), plus an optional steady spin. In a document:
//   "motion": [{"time": 0, "offset": [0, 0], "scale": [1, 1], "angle": 0},
//              {"time": 0.2, "offset": [0, 0.04], "scale": 1.05}],
//   "spin": 180          // degrees per second, added to the keyed angle
// Missing members of a key keep the neutral value (offset 0, scale 1, angle 0).
class MotionCurve {
public:
    struct Key {
        float time = 0.0f;
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
        float angle = 0.0f;
    };

    // Reads "motion" and "spin" from a clip object; a malformed key is skipped (logged).
    static MotionCurve FromJson(const nlohmann::json& clip);

    bool empty() const { return _keys.empty() && _spin == 0.0f; }
    const std::vector<Key>& keys() const { return _keys; }
    float spin() const { return _spin; }

    // The pose `time` seconds into the clip (the neutral pose when there are no keys).
    Key Sample(float time) const;

private:
    std::vector<Key> _keys;  // by time
    float _spin = 0.0f;
};

}  // namespace engine

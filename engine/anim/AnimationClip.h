#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/MotionCurve.h"

namespace engine {

// One clip of an animator controller or a skeleton document:
//   {"name": "attack", "length": 0.8, "loop": false,
//    "texture": "Texture/{prefix}_attack",                  // one pose for the whole clip
//    "frames": [{"time": 0, "texture": "..."}, ...],        // or a short sequence
//    "motion": [...], "spin": 0,                            // see MotionCurve
//    "events": [{"time": 0.4, "function": "MonsterAttack", "argument": ""}]}
// "{prefix}" in a texture name is replaced by the animator's texture prefix when shown.
// Event times are clamped into [0, length].
class AnimationClip {
public:
    // How often a player may wrap a looping clip in one frame: a clip shorter than a frame
    // must not spin the wrap loop for long after a stall.
    static constexpr int kMaxWrapsPerFrame = 16;

    struct Frame {
        float time = 0.0f;
        std::string texture;
    };

    // Null (logged) when the object has no name; a negative length reads as 0.
    static std::optional<AnimationClip> FromJson(const nlohmann::json& clip);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool loop() const { return _loop; }
    const std::vector<Frame>& frames() const { return _frames; }
    const std::vector<AnimationEvent>& events() const { return _events; }
    const MotionCurve& motion() const { return _motion; }

    // The texture shown `time` seconds in (empty when the clip names none).
    const std::string& TextureAt(float time) const;
    AnimationPose PoseAt(float time) const;

    // The events a pass through the clip meets after `from` and up to `to`, in time order.
    // A pass that starts at the clip's beginning uses a `from` below 0, so events at 0 count.
    void EventsBetween(float from, float to, std::vector<const AnimationEvent*>& out) const;

private:
    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
    std::vector<Frame> _frames;           // by time
    std::vector<AnimationEvent> _events;  // by time
    MotionCurve _motion;
};

}  // namespace engine

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorTransition.h"

namespace engine {

// A state of an animator controller: the clip it plays, how fast, where it goes when a
// clip that does not loop has played through, and its transitions.
//   {"name": "hit", "clip": "hit", "speed": 1.5, "next": "idle", "transitions": [...]}
// "clip" defaults to the state's name, "speed" to 1; "next" defaults to the controller's
// default state, and "" keeps the clip's last pose until a transition leaves.
class AnimatorState {
public:
    static std::optional<AnimatorState> FromJson(const nlohmann::json& state,
                                                 const std::string& defaultNext);

    const std::string& name() const { return _name; }
    const std::string& clip() const { return _clip; }
    float speed() const { return _speed; }
    const std::string& next() const { return _next; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }
    std::vector<AnimatorTransition>& transitions() { return _transitions; }

private:
    std::string _name;
    std::string _clip;
    float _speed = 1.0f;
    std::string _next;
    std::vector<AnimatorTransition> _transitions;
};

}  // namespace engine

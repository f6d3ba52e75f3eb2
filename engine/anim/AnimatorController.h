#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameterType.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// An animator controller document, resources/Animation/<name>.json:
//   {"prefix": "role/monster_1001",          // default texture prefix ("{prefix}" in clips)
//    "sprite": "",                           // child path of the node that shows the clips
//    "parameters": {"walk": "bool", "attack": "trigger"},
//    "defaultState": "idle",
//    "clips": [AnimationClip...],
//    "states": [AnimatorState...],
//    "anyState": [AnimatorTransition...]}    // tried before the current state's own
// States that name an unknown clip, and transitions to unknown states or with undeclared
// parameters, are dropped with an error.
class AnimatorController {
public:
    static std::optional<AnimatorController> FromJson(std::string name, const nlohmann::json& doc);

    const std::string& name() const { return _name; }
    const std::string& prefix() const { return _prefix; }
    const std::string& sprite() const { return _sprite; }
    const std::string& defaultState() const { return _defaultState; }
    const std::map<std::string, AnimatorParameterType, std::less<>>& parameters() const {
        return _parameters;
    }
    // Parameters by slot: slot i is the i-th declared name in name order; -1 when undeclared.
    int ParameterSlot(std::string_view name) const;
    size_t parameterCount() const { return _parameters.size(); }
    const std::vector<AnimationClip>& clips() const { return _clips; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& anyState() const { return _anyState; }

    // The first clip of that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;

private:
    bool Validate(AnimatorTransition& transition, std::string_view from) const;
    void DropBadTransitions();

    std::string _name;
    std::string _prefix;
    std::string _sprite;
    std::string _defaultState;
    std::map<std::string, AnimatorParameterType, std::less<>> _parameters;
    std::map<std::string, int, std::less<>> _slots;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
};

}  // namespace engine

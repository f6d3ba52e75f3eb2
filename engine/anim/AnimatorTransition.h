#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A way out of a state (or out of any state) into `to`, taken when every condition holds.
//   {"to": "walk", "bool": "walk", "is": true}
//   {"to": "hit", "trigger": "hit"}
//   {"to": "idle", "when": [{"bool": "walk", "is": false}, {"bool": "hold", "is": false}]}
// Taking a transition uses up the triggers it names.
class AnimatorTransition {
public:
    struct Condition {
        std::string parameter;
        bool isTrigger = false;
        bool value = true;  // the value a bool must have
        int slot = -1;      // the parameter's slot in its controller, set when validated
    };

    // Null (logged) when `to` is missing or a condition is malformed.
    static std::optional<AnimatorTransition> FromJson(const nlohmann::json& transition);

    const std::string& to() const { return _to; }
    const std::vector<Condition>& conditions() const { return _conditions; }
    std::vector<Condition>& conditions() { return _conditions; }
    bool UsesTrigger() const;

private:
    std::string _to;
    std::vector<Condition> _conditions;
};

}  // namespace engine

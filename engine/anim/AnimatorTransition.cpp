/*
 * Turns one JSON transition into a target state and a list of conditions, or rejects it whole with
 * a logged error. The conditions come from the "when" list if there is one, otherwise from the
 * transition object itself, and both routes read them through ReadCondition.
 */
#include "engine/anim/AnimatorTransition.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// A string "trigger" wins when an object names both a trigger and a bool; a value that is not an
// object has neither key and gives null.
std::optional<AnimatorTransition::Condition> ReadCondition(const nlohmann::json& c) {
    if (auto t = c.find("trigger"); t != c.end() && t->is_string())
        return AnimatorTransition::Condition{*t, true, true};
    if (auto b = c.find("bool"); b != c.end() && b->is_string()) {
        const bool value = c.contains("is") && c["is"].is_boolean() ? c["is"].get<bool>() : true;
        return AnimatorTransition::Condition{*b, false, value};
    }
    return std::nullopt;
}

}  // namespace

std::optional<AnimatorTransition> AnimatorTransition::FromJson(const nlohmann::json& transition) {
    if (!transition.is_object() || !transition.contains("to") || !transition["to"].is_string()) {
        Log::Error("animator transition without \"to\": {}", transition.dump());
        return std::nullopt;
    }
    AnimatorTransition out;
    out._to = transition["to"];
    if (auto when = transition.find("when"); when != transition.end()) {
        if (!when->is_array()) {
            Log::Error("animator transition to '{}': \"when\" must be a list", out._to);
            return std::nullopt;
        }
        // One bad entry drops the whole transition, since skipping it would let the transition be
        // taken on fewer conditions than were written.
        for (const auto& c : *when) {
            auto condition = ReadCondition(c);
            if (!condition) {
                Log::Error("animator transition to '{}': bad condition {}", out._to, c.dump());
                return std::nullopt;
            }
            out._conditions.push_back(*condition);
        }
    } else if (auto condition = ReadCondition(transition)) {
        out._conditions.push_back(*condition);
    }
    // Reached with an empty "when" list, or without "when" and with no readable condition beside
    // "to".
    if (out._conditions.empty()) {
        Log::Error("animator transition to '{}' has no condition", out._to);
        return std::nullopt;
    }
    return out;
}

bool AnimatorTransition::UsesTrigger() const {
    return std::any_of(_conditions.begin(), _conditions.end(),
                       [](const Condition& c) { return c.isTrigger; });
}

}  // namespace engine

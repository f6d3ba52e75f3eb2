/*
 * Reads one state from JSON, filling in what is left out and parsing its transitions in order.
 * Names of clips and other states are taken as they come; the controller checks them once
 * everything is loaded.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

std::optional<AnimatorState> AnimatorState::FromJson(const nlohmann::json& state,
                                                     const std::string& defaultNext) {
    if (!state.is_object() || !state.contains("name") || !state["name"].is_string()) {
        Log::Error("animator state without a name: {}", state.dump());
        return std::nullopt;
    }
    AnimatorState out;
    try {
        out._name = state["name"];
        // With "idle" as default state, {"name": "attack"} plays the clip "attack" at speed 1 and
        // then goes on to "idle". An explicit empty "next" stays empty.
        out._clip = state.value("clip", out._name);
        out._speed = std::max(0.0f, state.value("speed", 1.0f));
        out._next = state.value("next", defaultNext);
        if (auto it = state.find("transitions"); it != state.end() && it->is_array()) {
            for (const auto& t : *it) {
                if (auto transition = AnimatorTransition::FromJson(t))
                    out._transitions.push_back(std::move(*transition));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("animator state '{}': {}", out._name, e.what());
        return std::nullopt;
    }
    return out;
}

}  // namespace engine

/*
 * Builds a controller from JSON in two stages: it reads parameters, clips, states and transitions,
 * then checks the names that link them. States without a known clip go first, then the default
 * state is checked, then the transitions, so each check sees only the states that remain.
 * Validation also writes parameter slots into the conditions, which lets the animator test them by
 * index instead of by name.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// A missing key or a value that is not an array leaves the list empty. Entries that fail to parse
// are skipped and the others keep their order.
template <class Item, class Parse>
void ReadList(const nlohmann::json& doc, const char* key, std::vector<Item>& out, Parse parse) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (auto item = parse(entry)) out.push_back(std::move(*item));
    }
}

}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(std::string name,
                                                               const nlohmann::json& doc) {
    if (!doc.is_object()) {
        Log::Error("animator controller '{}' is not a JSON object", name);
        return std::nullopt;
    }
    AnimatorController out;
    out._name = std::move(name);
    out._prefix = doc.value("prefix", "");
    out._sprite = doc.value("sprite", "");
    if (auto params = doc.find("parameters"); params != doc.end() && params->is_object()) {
        for (const auto& [param, kind] : params->items()) {
            // Any kind other than the string "trigger" declares a bool.
            const bool trigger = kind.is_string() && kind.get<std::string>() == "trigger";
            out._parameters[param] =
                trigger ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool;
        }
    }
    // The map runs in name order and the size is read before the insertion, so "walk" and "attack"
    // get slot 1 and slot 0. The slots have no gaps and can index an array of parameterCount
    // values.
    for (const auto& [param, type] : out._parameters)
        out._slots.emplace(param, static_cast<int>(out._slots.size()));
    ReadList(doc, "clips", out._clips, [](const auto& j) { return AnimationClip::FromJson(j); });
    const std::string firstState =
        doc.contains("states") && doc["states"].is_array() && !doc["states"].empty()
            ? doc["states"][0].value("name", "")
            : "";
    // Must be known before the states are read, because a state without a "next" goes on to this
    // one.
    out._defaultState = doc.value("defaultState", firstState);
    ReadList(doc, "states", out._states,
             [&](const auto& j) { return AnimatorState::FromJson(j, out._defaultState); });
    ReadList(doc, "anyState", out._anyState,
             [](const auto& j) { return AnimatorTransition::FromJson(j); });

    std::erase_if(out._states, [&](const AnimatorState& s) {
        if (out.FindClip(s.clip())) return false;
        Log::Error("animator controller '{}': state '{}' plays unknown clip '{}'", out._name,
                   s.name(), s.clip());
        return true;
    });
    // Checked after the removal above, so a default state whose clip is unknown fails the whole
    // controller.
    if (!out.FindState(out._defaultState)) {
        Log::Error("animator controller '{}' has no default state '{}'", out._name,
                   out._defaultState);
        return std::nullopt;
    }
    out.DropBadTransitions();
    return out;
}

// The pointer leads into the controller's own list and lives no longer than the controller.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    auto it = std::find_if(_clips.begin(), _clips.end(),
                           [&](const AnimationClip& c) { return c.name() == name; });
    return it == _clips.end() ? nullptr : &*it;
}

int AnimatorController::ParameterSlot(std::string_view name) const {
    auto it = _slots.find(name);
    return it == _slots.end() ? -1 : it->second;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto it = std::find_if(_states.begin(), _states.end(),
                           [&](const AnimatorState& s) { return s.name() == name; });
    return it == _states.end() ? nullptr : &*it;
}

// Returns false if the transition must be dropped. The declared type has to match too: a trigger
// condition on a bool parameter is refused.
bool AnimatorController::Validate(AnimatorTransition& transition, std::string_view from) const {
    if (!FindState(transition.to())) {
        Log::Error("animator controller '{}': transition from '{}' to unknown state '{}'", _name,
                   from, transition.to());
        return false;
    }
    for (auto& c : transition.conditions()) {
        auto param = _parameters.find(c.parameter);
        const auto wanted =
            c.isTrigger ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool;
        if (param == _parameters.end() || param->second != wanted) {
            Log::Error("animator controller '{}': transition from '{}' uses undeclared {} '{}'",
                       _name, from, c.isTrigger ? "trigger" : "bool", c.parameter);
            return false;
        }
        // The animator treats a negative slot as a condition that never holds, so this is what
        // makes the condition usable.
        c.slot = ParameterSlot(c.parameter);
    }
    return true;
}

void AnimatorController::DropBadTransitions() {
    std::erase_if(_anyState, [&](AnimatorTransition& t) { return !Validate(t, "any state"); });
    for (auto& state : _states) {
        std::erase_if(state.transitions(),
                      [&](AnimatorTransition& t) { return !Validate(t, state.name()); });
        // The state is kept even so; when its clip ends, the animator finds no such state and
        // stays where it is.
        if (!state.next().empty() && !FindState(state.next())) {
            Log::Error("animator controller '{}': state '{}' goes on to unknown state '{}'", _name,
                       state.name(), state.next());
        }
    }
}

}  // namespace engine

/*
 * Builds a skeleton's clip list from JSON and finds clips by exact name. A document without an
 * "animations" list is refused, while an entry that does not parse is merely left out.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

std::optional<SkeletonData> SkeletonData::FromJson(std::string name, const nlohmann::json& doc) {
    if (!doc.is_object() || !doc.contains("animations") || !doc["animations"].is_array()) {
        Log::Error("skeleton '{}' has no \"animations\" list", name);
        return std::nullopt;
    }
    SkeletonData out;
    out._name = std::move(name);
    out._sprite = doc.value("sprite", "");
    for (const auto& entry : doc["animations"]) {
        if (auto clip = AnimationClip::FromJson(entry)) out._animations.push_back(std::move(*clip));
    }
    return out;
}

// With duplicate names, the first in the document wins. The pointer leads into this object's own
// list, so the SkeletonData must outlive it.
const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = std::find_if(_animations.begin(), _animations.end(),
                           [&](const AnimationClip& c) { return c.name() == name; });
    return it == _animations.end() ? nullptr : &*it;
}

}  // namespace engine

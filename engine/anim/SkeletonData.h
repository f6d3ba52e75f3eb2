#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The animations a SkeletonAnimation can play, resources/Skeleton/<name>.json:
//   {"sprite": "",                                      // child path that shows them
//    "animations": [{"name": "appear", "duration": 0.5,
//                    "texture": "Texture/ui/header_result", "motion": [...], "spin": 0}]}
// An animation is an AnimationClip ("duration" and "length" mean the same); whether it loops
// is chosen by whoever plays it.
class SkeletonData {
public:
    static std::optional<SkeletonData> FromJson(std::string name, const nlohmann::json& doc);

    const std::string& name() const { return _name; }
    const std::string& sprite() const { return _sprite; }
    const std::vector<AnimationClip>& animations() const { return _animations; }
    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    std::string _name;
    std::string _sprite;
    std::vector<AnimationClip> _animations;
};

}  // namespace engine

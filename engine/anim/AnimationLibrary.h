#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// Loads animation documents by name and keeps them: controllers from
// resources/Animation/<name>.json, skeletons from resources/Skeleton/<name>.json.
// A missing or broken document is logged once and yields null from then on.
class AnimationLibrary {
public:
    static AnimationLibrary& Instance();

    std::shared_ptr<const AnimatorController> Controller(std::string_view name);
    std::shared_ptr<const SkeletonData> Skeleton(std::string_view name);

    void ClearCache();

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
};

}  // namespace engine

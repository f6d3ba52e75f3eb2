#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tezmo {

// What the hero's skill run needs of one skill: fire it, and how long to wait before the next.
class IHeroSkill {
public:
    virtual ~IHeroSkill() = default;
    virtual void Excute(const std::vector<engine::Ref<engine::GameObject>>& targets) = 0;
    virtual float GetDuration() const = 0;
};

}  // namespace Tezmo

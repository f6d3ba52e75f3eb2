#pragma once

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tezmo {

// What a struck actor queues for display: who was hit, the damage it took (already clamped
// at 0 by the receiver) and whether the blow was critical.
struct HitInfo {
    engine::Ref<engine::GameObject> Hiter;
    int Damage = 0;
    bool IsCriti = false;

    HitInfo() = default;
    HitInfo(engine::Ref<engine::GameObject> hiter, int damage, bool isCriti)
        : Hiter(std::move(hiter)), Damage(damage), IsCriti(isCriti) {}
};

}  // namespace Tezmo

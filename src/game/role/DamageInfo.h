#pragma once

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tezmo {

// What a blow delivers to its target. The damage may be negative (armour above attack);
// the receiver clamps it.
struct DamageInfo {
    engine::Ref<engine::GameObject> Atker;
    int Damage = 0;
    bool IsCriti = false;

    DamageInfo() = default;
    DamageInfo(engine::Ref<engine::GameObject> atker, int damage, bool isCriti)
        : Atker(std::move(atker)), Damage(damage), IsCriti(isCriti) {}
};

}  // namespace Tezmo

#pragma once

#include <string>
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
    // What dealt the blow, as the run report names it: "attack", "bullet", "skill:<id>",
    // "chain:<id>", or a monster's weapon.
    std::string Source;

    DamageInfo() = default;
    DamageInfo(engine::Ref<engine::GameObject> atker, int damage, bool isCriti,
               std::string source = "attack")
        : Atker(std::move(atker)), Damage(damage), IsCriti(isCriti), Source(std::move(source)) {}
};

}  // namespace Tezmo

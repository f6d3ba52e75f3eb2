#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class IAttr;

// A monster's weapon, a component of its template. The monster hands it its targets when it
// starts an attack; the blow lands when the attack clip's strike frame calls Attack().
class IWeapon : public engine::Component {
public:
    void SetHolder(engine::GameObject* holder) { m_Holder = holder; }
    engine::GameObject* Holder() const { return m_Holder.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Targets() const { return m_Targets; }

    virtual void SetTargets(std::vector<engine::Ref<engine::GameObject>> targets);
    virtual void Attack() {}
    virtual void PlayEffect() {}

protected:
    // The holder's attribute record, or null.
    IAttr* holder_attr() const;
    // The holder's combo factor K (1 for a monster).
    float holder_combo() const;
    // Shows the muzzle flash `name` found below the holder's `point` (ManBody), if any.
    void show_flash(engine::GameObject* point, const char* name) const;

    engine::Ref<engine::GameObject> m_Holder;
    std::vector<engine::Ref<engine::GameObject>> m_Targets;
};

}  // namespace Tezmo

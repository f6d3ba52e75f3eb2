/*
 * Gives weapons their common access to the holder: its attributes, its combo factor and its muzzle
 * flash. The holder is a handle, so the attribute lookup copes with one that is gone.
 */
#include "game/role/Weapon/IWeapon.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/role/Man.h"
#include "game/role/Weapon/BulletFlight.h"
#include "third/TzTools.h"

namespace Tezmo {

void IWeapon::SetTargets(std::vector<engine::Ref<engine::GameObject>> targets) {
    m_Targets = std::move(targets);
}

IAttr* IWeapon::holder_attr() const {
    const engine::GameObject* holder = m_Holder.Get();
    const Man* man = holder ? holder->GetComponent<Man>() : nullptr;
    return man ? man->Attr() : nullptr;
}

float IWeapon::holder_combo() const {
    return BulletFlight::ComboOf(m_Holder.Get());
}

void IWeapon::show_flash(engine::GameObject* point, const char* name) const {
    // Only switches the flash on; nothing here turns it off again.
    if (engine::GameObject* flash = TzTools::TraverseAllObjects(point, name)) {
        flash->SetActive(true);
    }
}

}  // namespace Tezmo

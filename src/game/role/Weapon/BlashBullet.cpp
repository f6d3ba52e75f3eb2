/*
 * Works out a blast number on arrival and hands it to the end chains in a ChainParam, without
 * calling Hit on the target.
 */
#include "game/role/Weapon/BlashBullet.h"

#include "engine/core/GameObject.h"
#include "game/role/ChainParam.h"
#include "game/role/Weapon/BulletFlight.h"

namespace Tezmo {

void BlashBullet::Attack() {
    PlayEffect();
    PlayAudio();
    engine::GameObject* target = m_Target.Get();
    // Effect and sound have already played, so a lost target stops only the number and the chains.
    if (!IsStrikable(target)) return;
    const std::optional<Coordinate> cell = target_cell();
    const int damage =
        DamageSystem::BlastDamage(m_Attr, far_factor(cell), BulletFlight::ComboOf(Attaker()),
                                  DamageSystem::GetArmorOf(target));
    ChainParam param = make_param(damage, false, cell.value_or(Coordinate()));
    run_end_chains(param);
}

}  // namespace Tezmo

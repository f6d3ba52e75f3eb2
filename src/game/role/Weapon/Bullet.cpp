#include "game/role/Weapon/Bullet.h"

#include "engine/core/GameObject.h"
#include "game/role/ChainParam.h"
#include "game/role/IHit.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"

namespace Tezmo {

namespace {

// Nullopt stands for an object that is gone, not enabled on the board or without a lattice.
std::optional<Coordinate> cell_of(const engine::GameObject* node) {
    const Locator* locator = node ? node->GetComponent<Locator>() : nullptr;
    if (!locator || !locator->IsEnable() || !locator->GetLattice()) return std::nullopt;
    return Coordinate(locator->X(), locator->Y());
}

}  // namespace

void Bullet::Attack() {
    PlayEffect();
    PlayAudio();
    engine::GameObject* target = m_Target.Get();
    // The target died or left the board while the bullet flew.
    if (!IsStrikable(target)) return;
    const std::optional<Coordinate> cell = target_cell();
    const DamageSystem::Blow blow =
        DamageSystem::BulletHit(m_Attr, far_factor(cell), BulletFlight::ComboOf(Attaker()),
                                DamageSystem::GetArmorOf(target));
    EffectSystem& effects = EffectSystem::Instance();
    BulletFlight::PlaceAtTarget(
        blow.IsCriti ? effects.GetHeroNormalAtkCritiHit() : effects.GetHeroNormalAtkNormalHit(),
        target, kEffectZ);
    if (auto* hit = target->GetComponent<IHit>()) {
        hit->Hit(DamageInfo(_attaker, blow.Damage, blow.IsCriti, "bullet"));
    }
    ChainParam param = make_param(blow.Damage, blow.IsCriti, cell.value_or(Coordinate()));
    run_end_chains(param);
}

std::optional<Coordinate> Bullet::target_cell() const {
    return cell_of(m_Target.Get());
}

// 1.0 is the neutral factor, given when the bullet carries no such chain or either cell is
// unknown.
float Bullet::far_factor(std::optional<Coordinate> targetCell) const {
    const IChain* chain = GetChain(kExtraDamageChainId);
    const std::optional<Coordinate> attackerCell = cell_of(_attaker.Get());
    if (!chain || !targetCell || !attackerCell) return 1.0f;
    return DamageSystem::FarTargetFactor(chain->GetStrengthValue(), *attackerCell, *targetCell);
}

ChainParam Bullet::make_param(int damage, bool isCriti, Coordinate cell) const {
    ChainParam param;
    param.Attacker = _attaker;
    param.Target = m_Target;
    // The one target is also given as a list, so chains that read Target and chains that walk
    // Targets both find it.
    param.Targets = {m_Target};
    param.Damage = damage;
    param.Attr = m_Attr;
    param.IsCriti = isCriti;
    param.Coordinate = cell;
    return param;
}

}  // namespace Tezmo

#include "game/role/Skill/ExtraBulletChain.h"

#include <utility>

#include "common/CoroutineRunner.h"
#include "game/role/ChainParam.h"
#include "game/role/Weapon/HeroBullet.h"
#include "game/system/DamageSystem.h"

namespace Tezmo {

void ExtraBulletChain::StartChain(ChainParam& param) {
    _releaser = param.Attacker;
    m_Buffs = param.Buffs;
    *m_Chains = param.Chains;
    if (!param.Target) return;
    const int n = DamageSystem::Ceil(GetStrengthValue());
    CoroutineRunner* runner = CoroutineRunner::Instance();
    for (int k = 0; k < n; ++k) {
        runner->StartRoutine(
            fire_later(param.Target, static_cast<float>(k + 1) * kInterval, _alive));
    }
}

void ExtraBulletChain::OnRelease() {
    IChain::OnRelease();
    _releaser = nullptr;
}

engine::Routine ExtraBulletChain::fire_later(engine::Ref<engine::GameObject> target, float delay,
                                             std::weak_ptr<const int> alive) {
    co_await engine::WaitForSeconds(delay);
    // Must come before any use of a member: the chain may be destroyed during the wait, while
    // `alive` lives in the coroutine itself.
    if (alive.expired()) co_return;
    // Released with the battle, or the target is gone: there is nobody to shoot or nothing to
    // aim at.
    if (!_releaser || !target) co_return;
    fire(target.Get());
}

void ExtraBulletChain::fire(engine::GameObject* target) {
    HeroBullet::Fire(_releaser.Get(), target, kBulletLevel, &m_Buffs, m_Chains, kFlight);
}

}  // namespace Tezmo

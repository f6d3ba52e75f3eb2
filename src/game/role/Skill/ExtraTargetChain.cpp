#include "game/role/Skill/ExtraTargetChain.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>

#include "engine/platform/Log.h"
#include "game/Lattice.h"
#include "game/role/ChainParam.h"
#include "game/role/Weapon/HeroBullet.h"
#include "game/system/DamageSystem.h"

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#endif

namespace Tezmo {

namespace {

// The class name of a chain without its namespace, for the debug log.
std::string type_name_of(const IChain& chain) {
    std::string name = typeid(chain).name();
#if defined(__GNUG__)
    int status = 0;
    // GCC and Clang give a mangled name; the readable form comes in a malloc'ed buffer that must
    // be freed, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status == 0 && readable) name = readable;
    std::free(readable);
#endif
    // "Tezmo::ExtraBulletChain" becomes "ExtraBulletChain".
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void ExtraTargetChain::StartChain(ChainParam& param) {
    if (holds_cells(param.Targets)) return;
    _releaser = param.Attacker;
    m_Buffs = param.Buffs;
    *m_Chains = param.Chains;
    auto& targets = param.Targets;
    const auto main = std::find(targets.begin(), targets.end(), param.Target);
    if (main != targets.end()) targets.erase(main);
    const int n = DamageSystem::Ceil(GetStrengthValue());
    // Shooting may let another start chain edit the list; go by the candidates as they stand.
    const std::vector<engine::Ref<engine::GameObject>> candidates = targets;
    for (int i = 0; i < n && static_cast<size_t>(i) < candidates.size(); ++i) {
        engine::GameObject* target = candidates[i].Get();
        if (!target) continue;
        shoot(target);
        start_other_chains(target);
    }
}

void ExtraTargetChain::OnRelease() {
    IChain::OnRelease();
    _releaser = nullptr;
}

void ExtraTargetChain::shoot(engine::GameObject* target) {
    HeroBullet::Fire(_releaser.Get(), target, kBulletLevel, &m_Buffs, m_Chains, kFlight);
}

void ExtraTargetChain::start_other_chains(engine::GameObject* target) {
    ChainParam param;
    param.Attacker = _releaser;
    param.Target = target;
    param.Buffs = m_Buffs;
    param.Chains = *m_Chains;
    const ChainList chains = *m_Chains;
    for (const std::shared_ptr<IChain>& chain : chains) {
        if (!chain || chain.get() == this) continue;
        auto* start = dynamic_cast<IStartChain*>(chain.get());
        if (!start) continue;
        engine::Log::Debug(">>>> chain{}", type_name_of(*chain));
        start->StartChain(param);
    }
}

bool ExtraTargetChain::holds_cells(const std::vector<engine::Ref<engine::GameObject>>& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const auto& target) {
        return target && target->template GetComponent<Lattice>() != nullptr;
    });
}

}  // namespace Tezmo

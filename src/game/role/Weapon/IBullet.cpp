#include "game/role/Weapon/IBullet.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/Lattice.h"
#include "game/role/ChainParam.h"
#include "game/role/Man.h"
#include "game/role/MonsterAttr.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/role/SuperMan.h"
#include "game/sub/Locator.h"

namespace Tezmo {

void IBullet::SetAttr(engine::GameObject* attacker, engine::GameObject* target, int level) {
    _attaker = attacker;
    m_Target = target;
    m_Level = level;
    // A pooled bullet must not run the chains of the shot it flew last.
    m_Chains.reset();
    m_Attr = IAttr();
    const Man* man = attacker ? attacker->GetComponent<Man>() : nullptr;
    const IAttr* source = man ? man->Attr() : nullptr;
    if (!source) return;
    m_Attr.Id = source->Id;
    m_Attr.Hp = source->Hp;
    m_Attr.Atk = source->Atk;
    m_Attr.Armor = source->Armor;
    m_Attr.CritiDamage = source->CritiDamage;
    m_Attr.CritiPer = source->CritiPer;
}

void IBullet::SetBuffs(const std::vector<std::shared_ptr<IBuff>>* buffs) {
    if (!buffs) return;
    std::vector<DamageSystem::SkillBuffValue> skillBuffs;
    for (const std::shared_ptr<IBuff>& buff : *buffs) {
        // The cast also drops null entries, so the next line can use buff unchecked.
        if (!dynamic_cast<const SkillBuff*>(buff.get())) continue;
        skillBuffs.push_back({buff->GetAttribute(), buff->GetValue()});
    }
    const engine::GameObject* attacker = _attaker.Get();
    const SuperMan* hero = attacker ? attacker->GetComponent<SuperMan>() : nullptr;
    const IHeroStrength* strength = hero ? hero->GetStrengthSys() : nullptr;
    // An empty buff list still brings in the hero's strength totals; only a null list skips them.
    BuffTotals totals = strength ? strength->GetBuffValue() : BuffTotals{};
    totals = DamageSystem::AddSkillBuffs(std::move(totals), skillBuffs);
    DamageSystem::ApplyBuffTotals(m_Attr, totals);
}

const ChainList& IBullet::Chains() const {
    static const ChainList kNone;
    return m_Chains ? *m_Chains : kNone;
}

void IBullet::SetChain(std::shared_ptr<const ChainList> chains) {
    m_Chains = std::move(chains);
}

void IBullet::SetChain(ChainList chains) {
    SetChain(std::make_shared<const ChainList>(std::move(chains)));
}

void IBullet::Attack() {
    PlayEffect();
    PlayAudio();
}

IChain* IBullet::GetChain(int id) const {
    const ChainList& chains = Chains();
    for (auto it = chains.rbegin(); it != chains.rend(); ++it) {
        if (*it && (*it)->GetChainId() == id) return it->get();
    }
    return nullptr;
}

void IBullet::run_end_chains(ChainParam& param) const {
    // An end chain may fire bullets of its own (from this very pool); go by a copy.
    const ChainList chains = Chains();
    for (const std::shared_ptr<IChain>& chain : chains) {
        auto* end = dynamic_cast<IEndChain*>(chain.get());
        if (!end) continue;
        if (m_Level < 2 || !chain->GetLimitLevel()) end->EndChain(param);
    }
}

bool IBullet::IsStrikable(const engine::GameObject* target) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    const Man* man = target->GetComponent<Man>();
    if (const auto* monster = man ? dynamic_cast<const MonsterAttr*>(man->Attr()) : nullptr) {
        if (monster->IsDead) return false;
    }
    const Locator* locator = target->GetComponent<Locator>();
    // Without a Locator there is no board position to check, so the target counts as strikable.
    if (!locator) return true;
    const Lattice* cell = locator->GetLattice();
    return locator->IsEnable() && cell && cell->Contains(target);
}

}  // namespace Tezmo

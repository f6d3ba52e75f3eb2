#include "game/role/Skill/SkillWhirlwind.h"

#include <memory>

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/ChainParam.h"
#include "game/role/DamageInfo.h"
#include "game/role/IHit.h"
#include "game/role/Man.h"
#include "game/role/ManBody.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"
#include "game/role/Skill/IStartChain.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"
#include "third/EventManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

MessageEvent strike_listener(SkillWhirlwind* skill) {
    return MessageEvent::Bind(skill, &SkillWhirlwind::atkTrigger);
}

}  // namespace

// Takes the listener away before the object it is bound to disappears; after OnRelease there is
// nothing left to remove.
SkillWhirlwind::~SkillWhirlwind() {
    stop_listening();
}

void SkillWhirlwind::Init() {
    ISkill::Init();
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::SKILL_WHIRLWIND_ATK, strike_listener(this));
    _listening = true;
}

void SkillWhirlwind::Excute(const MessageData& data) {
    if (data.empty()) return;
    ISkill::Excute(data);
    engine::GameObject* releaser = m_Releaser.Get();
    if (!releaser) return;
    if (!m_HeroSkillData) {
        engine::Log::Warning("SkillWhirlwind: no strength record, the attack is skipped");
        return;
    }
    const Locator* locator = releaser->GetComponent<Locator>();
    const CheckerBoard* board = m_CheckerBoard.Get();
    if (!board || !locator || !locator->IsEnable()) {
        engine::Log::Warning("SkillWhirlwind: '{}' stands on no board", releaser->name());
        return;
    }
    // Emptied first, so the cells of an earlier Excute are not struck again.
    _targets.clear();
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            // GetLattice gives null off the board. For a releaser in a corner, five of the nine
            // lookups miss and four cells are kept.
            if (Lattice* cell = board->GetLattice(locator->X() + i, locator->Y() + j))
                _targets.emplace_back(&cell->gameObject());
        }
    }
    // Triggered last, so the cells are already noted when the clip's message comes.
    if (Man* man = releaser->GetComponent<Man>()) man->SetAnimatorTrigger(kClipName);
}

void SkillWhirlwind::PlayEffect() {
    const engine::GameObject* releaser = m_Releaser.Get();
    const ManBody* body = releaser ? releaser->GetComponent<ManBody>() : nullptr;
    engine::GameObject* node = body ? body->Body() : nullptr;
    if (engine::GameObject* effect =
            node ? TzTools::TraverseAllObjects(node, kBodyEffectName) : nullptr)
        effect->SetActive(true);
}

void SkillWhirlwind::OnRelease() {
    stop_listening();
    _targets.clear();
    ISkill::OnRelease();
}

void SkillWhirlwind::atkTrigger(const MessageData&) {
    engine::GameObject* releaser = m_Releaser.Get();
    const Man* man = releaser ? releaser->GetComponent<Man>() : nullptr;
    // The releaser may have gone since Excute, so he and his record are checked anew before
    // anything is shown or struck.
    if (!man || !man->Attr() || !m_HeroSkillData) return;
    PlayAudio();
    PlayEffect();
    // Buffed attributes and the critical roll are settled once before the loop, so the blows
    // differ only by what each target brings, such as its armour.
    const IAttr attr = GetBuffAttr(*man->Attr());
    const bool isCriti = DamageSystem::RollSnapshot(attr, _roll);
    for (const engine::Ref<engine::GameObject>& ref : _targets) {
        const engine::GameObject* node = ref.Get();
        const Lattice* cell = node ? node->GetComponent<Lattice>() : nullptr;
        // The top object is read now and not at Excute: one that has left its cell is spared, and
        // one that has come onto it is struck. The releaser's own cell is in the list, hence the
        // test against him.
        engine::GameObject* top = cell ? cell->Peek() : nullptr;
        if (!top || top == releaser) continue;
        strike(releaser, top, attr, isCriti);
    }
    // Runs even when no cell held anything to strike.
    run_chains(isCriti);
}

// An empty result says that the chain is absent, which BreakArmor can tell apart from a chain
// whose strength is 0.
std::optional<float> SkillWhirlwind::break_armor() const {
    const std::shared_ptr<IChain> chain = GetChain(kBreakArmorChainId);
    if (!chain) return std::nullopt;
    return chain->GetStrengthValue();
}

void SkillWhirlwind::strike(engine::GameObject* releaser, engine::GameObject* top,
                            const IAttr& attr, bool isCriti) const {
    IHit* hit = top->GetComponent<IHit>();
    if (!hit) return;
    const int armor = DamageSystem::BreakArmor(DamageSystem::GetArmorOf(top), break_armor());
    const int damage = DamageSystem::WhirlwindDamage(attr, BulletFlight::ComboOf(releaser), armor,
                                                     GetStrengthValue(), isCriti);
    EffectSystem& effects = EffectSystem::Instance();
    BulletFlight::PlaceAtTarget(
        isCriti ? effects.GetSpecialXZCritiHit() : effects.GetSpecialXZNormalHit(), top, kEffectZ);
    hit->Hit(DamageInfo(releaser, damage, isCriti, "skill:" + std::to_string(GetSkillId())));
}

void SkillWhirlwind::run_chains(bool isCriti) {
    ChainParam param;
    param.Attacker = m_Releaser;
    param.Targets = _targets;
    param.Damage = 0;
    param.IsCriti = isCriti;
    param.Buffs = m_Buffs;
    param.Chains = *m_Chains;
    const ChainList chains = *m_Chains;
    for (const std::shared_ptr<IChain>& chain : chains) {
        if (auto* start = dynamic_cast<IStartChain*>(chain.get())) start->StartChain(param);
        if (auto* end = dynamic_cast<IEndChain*>(chain.get())) end->EndChain(param);
    }
}

void SkillWhirlwind::stop_listening() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::SKILL_WHIRLWIND_ATK,
                                            strike_listener(this));
    _listening = false;
}

}  // namespace Tezmo

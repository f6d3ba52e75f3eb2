#include "game/role/Skill/SkillMissile.h"

#include <algorithm>
#include <memory>

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/role/ChainParam.h"
#include "game/role/Man.h"
#include "game/role/ManBody.h"
#include "game/role/Monster.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IStartChain.h"
#include "game/role/Weapon/BulletComponent.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/role/Weapon/PerBullet.h"
#include "game/system/DamageSystem.h"
#include "game/system/EffectSystem.h"
#include "third/EventManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

// Adding and removing both build the listener here, so they name the same object and method.
MessageEvent shoot_listener(SkillMissile* skill) {
    return MessageEvent::Bind(skill, &SkillMissile::shoot);
}

// Both bounds are exclusive: a monster with 0 hit points is out, and so is one with exactly
// kUntouchableHp.
bool is_candidate(const Monster* monster) {
    const IAttr* attr = monster ? monster->Attr() : nullptr;
    return attr && attr->Hp > 0 && attr->Hp < SkillMissile::kUntouchableHp;
}

}  // namespace

SkillMissile::~SkillMissile() {
    // The listener holds a plain pointer to this skill, so it must not outlive it, even when
    // OnRelease was never called.
    stop_listening();
}

void SkillMissile::Init() {
    ISkill::Init();
    // A repeated Init looks up the board again but must not add a second listener, or one strike
    // would shoot twice.
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::SKILL_MISSILE_ATK, shoot_listener(this));
    _listening = true;
}

float SkillMissile::GetDuration() const {
    const engine::GameObject* releaser = m_Releaser.Get();
    const Man* man = releaser ? releaser->GetComponent<Man>() : nullptr;
    // Without a Man the wait is just kAfterClipSeconds.
    const float clip = man ? man->GetAnimationDuration(kClipName) : 0.0f;
    return clip + kAfterClipSeconds;
}

void SkillMissile::Excute(const MessageData& data) {
    // Returning before the base call keeps the previous releaser, which empty data would otherwise
    // set to null.
    if (data.empty()) return;
    ISkill::Excute(data);
    engine::GameObject* releaser = m_Releaser.Get();
    Man* man = releaser ? releaser->GetComponent<Man>() : nullptr;
    if (!man) return;
    if (!m_HeroSkillData) {
        engine::Log::Warning("SkillMissile: no strength record, the attack is skipped");
        return;
    }
    _targets = pick_targets();
    // Without a target the clip is not triggered, and shoot finds an empty list if the message
    // still comes.
    if (_targets.empty()) return;
    man->Turn(_targets.front()->transform().position());
    man->SetAnimatorTrigger(kClipName);
}

void SkillMissile::OnRelease() {
    stop_listening();
    _targets.clear();
    ISkill::OnRelease();
}

void SkillMissile::shoot(const MessageData&) {
    engine::GameObject* releaser = m_Releaser.Get();
    const Man* man = releaser ? releaser->GetComponent<Man>() : nullptr;
    // The message arrives on its own schedule, so everything Excute checked is checked again.
    if (!man || !man->Attr() || !m_HeroSkillData || _targets.empty()) return;
    // Start chains belong to the strike, like the other skills' (they may fire bullets of their
    // own, which must not leave before the clip reaches its strike).
    run_start_chains();
    // Worked out once per strike and shared by its missiles.
    const IAttr attr = GetBuffAttr(*man->Attr());
    for (int k = 0; k < kMissiles; ++k) {
        // A missile without a target of its own goes to the weakest: with one target, k = 1 takes
        // index 0 as well.
        const size_t index = static_cast<size_t>(k) < _targets.size() ? k : 0;
        if (engine::GameObject* target = _targets[index].Get()) launch(releaser, k, target, attr);
    }
}

std::vector<engine::Ref<engine::GameObject>> SkillMissile::pick_targets() {
    std::vector<Monster*> candidates = engine::World::Instance().FindObjectsOfType<Monster>();
    // Drops monsters without attributes first, so the comparison below can read Attr()->Hp without
    // a null check.
    std::erase_if(candidates, [](const Monster* monster) { return !is_candidate(monster); });
    std::vector<engine::Ref<engine::GameObject>> chosen;
    for (int pick = 0; pick < kMissiles && !candidates.empty(); ++pick) {
        // min_element keeps the first of equal ones.
        const auto weakest = std::min_element(
            candidates.begin(), candidates.end(),
            [](const Monster* a, const Monster* b) { return a->Attr()->Hp < b->Attr()->Hp; });
        chosen.emplace_back(&(*weakest)->gameObject());
        // Taking the pick out keeps a monster from being chosen twice: hit points 30, 10, 20 give
        // 10 first, then 20.
        candidates.erase(weakest);
    }
    return chosen;
}

std::optional<float> SkillMissile::break_armor() const {
    const std::shared_ptr<IChain> chain = GetChain(kBreakArmorChainId);
    // No value means the skill lacks the chain, which differs from a chain whose strength is 0.
    if (!chain) return std::nullopt;
    return chain->GetStrengthValue();
}

void SkillMissile::launch(engine::GameObject* releaser, int k, engine::GameObject* target,
                          const IAttr& attr) const {
    const ManBody* body = releaser->GetComponent<ManBody>();
    // The first missile leaves from the left, later ones from the right. A missing body or muzzle
    // only costs the muzzle effect; the bullet still flies.
    engine::GameObject* muzzle = body ? (k == 0 ? body->LShoot() : body->RShoot()) : nullptr;
    if (engine::GameObject* effect =
            muzzle ? TzTools::TraverseAllObjects(muzzle, kMuzzleEffectName) : nullptr)
        effect->SetActive(true);
    PerBullet* bullet =
        BulletComponent::On<PerBullet>(EffectSystem::Instance().GetHeroMissionBullect());
    if (!bullet) return;
    // Armor and combo are read at launch, so the damage handed to the bullet does not follow
    // changes during the flight.
    const int armor = DamageSystem::BreakArmor(DamageSystem::GetArmorOf(target), break_armor());
    const int damage = DamageSystem::MissileDamage(attr, BulletFlight::ComboOf(releaser), armor,
                                                   GetStrengthValue());
    bullet->SetAttr(releaser, target, 1);
    bullet->SetDamage(damage, true, 1.0f);
    bullet->SetBuffs(&m_Buffs);
    bullet->SetChain(m_Chains);
    const engine::Vector3 start = BulletFlight::AtEffectDepth(
        k == 0 ? ManBody::LShootPosition(releaser) : ManBody::RShootPosition(releaser));
    const engine::Vector3 end = BulletFlight::AtEffectDepth(ManBody::BodyPosition(target));
    // The bullet may be destroyed before it lands, so the callback holds a Ref and asks it again.
    // The hit effect appears at the end point either way.
    const engine::Ref<PerBullet> flying(bullet);
    BulletFlight::Fly(&bullet->gameObject(), start, end, kFlightSeconds, [flying, end] {
        BulletFlight::Place(EffectSystem::Instance().GetSpecialMissileHit(), end);
        if (PerBullet* landed = flying.Get()) landed->Attack();
    });
}

void SkillMissile::run_start_chains() {
    ChainParam param;
    param.Attacker = m_Releaser;
    param.Targets = _targets;
    param.Buffs = m_Buffs;
    param.Chains = *m_Chains;
    const ChainList chains = *m_Chains;
    for (const std::shared_ptr<IChain>& chain : chains) {
        if (auto* start = dynamic_cast<IStartChain*>(chain.get())) start->StartChain(param);
    }
}

void SkillMissile::stop_listening() {
    // Makes a second call harmless, as when the destructor follows OnRelease.
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::SKILL_MISSILE_ATK, shoot_listener(this));
    _listening = false;
}

}  // namespace Tezmo

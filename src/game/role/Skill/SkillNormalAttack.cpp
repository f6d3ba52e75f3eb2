#include "game/role/Skill/SkillNormalAttack.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/Lattice.h"
#include "game/role/ChainParam.h"
#include "game/role/Man.h"
#include "game/role/ManBody.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IStartChain.h"
#include "game/role/Weapon/HeroBullet.h"
#include "game/sub/Locator.h"
#include "third/EventManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

// Adding and removing both build their listener here, so the two calls name the same object and
// method.
MessageEvent shoot_listener(SkillNormalAttack* skill) {
    return MessageEvent::Bind(skill, &SkillNormalAttack::shoot);
}

// Empty text counts as blank too, since all_of holds on an empty range. The cast is needed because
// std::isspace is undefined for negative char values.
bool is_blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The anchor cell of a seated actor.
std::optional<Coordinate> anchor_of(const engine::GameObject& actor) {
    // X and Y are read only from an enabled locator that has a lattice; otherwise the caller gets
    // nullopt instead of a coordinate that names no real place.
    const Locator* locator = actor.GetComponent<Locator>();
    if (!locator || !locator->IsEnable() || !locator->GetLattice()) return std::nullopt;
    return Coordinate(locator->X(), locator->Y());
}

// An enemy of `camp` still standing: a Man with hit points left in another camp.
bool is_enemy(const engine::GameObject& top, int camp) {
    // An object without a Man, or whose Man has no attributes, ends as a null attr and is no
    // enemy; neither is one at 0 hit points.
    const Man* man = top.GetComponent<Man>();
    const IAttr* attr = man ? man->Attr() : nullptr;
    return attr && attr->Hp > 0 && attr->Camp != camp;
}

}  // namespace

// The listener is bound to this object's address, so it must go before the object does.
SkillNormalAttack::~SkillNormalAttack() {
    stop_listening();
}

void SkillNormalAttack::Init() {
    ISkill::Init();
    // A second Init adds no second listener, which could make one message fire two bullets.
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::SKILL_NORMALATK_ATK, shoot_listener(this));
    _listening = true;
}

// Without a releaser or a Man the clip counts as 0 and 0.1 remains. A clip of 0.8 gives 0.9: it
// starts kTurnSeconds (0.1) after Excute, so it ends about when this time is over.
float SkillNormalAttack::GetDuration() const {
    const engine::GameObject* releaser = m_Releaser.Get();
    const Man* man = releaser ? releaser->GetComponent<Man>() : nullptr;
    const float clip = man ? man->GetAnimationDuration(kClipName) : 0.0f;
    return clip + kAfterClipSeconds;
}

void SkillNormalAttack::Excute(const MessageData& data) {
    if (data.empty()) return;
    ISkill::Excute(data);
    engine::GameObject* releaser = m_Releaser.Get();
    const Man* man = releaser ? releaser->GetComponent<Man>() : nullptr;
    // find_candidates reads the camp through Attr() without a check of its own, so a missing
    // record has to stop here.
    if (!man || !man->Attr()) return;
    if (!m_HeroSkillData) {
        engine::Log::Warning("SkillNormalAttack: no strength record, the attack is skipped");
        return;
    }
    if (is_blank(m_HeroSkillData->AttackRange)) {
        engine::Log::Warning("SkillNormalAttack: strength {} has no attack range, skipped",
                             m_HeroSkillData->Id);
        return;
    }
    const std::optional<Coordinate> origin = anchor_of(*releaser);
    if (!origin) {
        engine::Log::Warning("SkillNormalAttack: '{}' stands on no cell", releaser->name());
        return;
    }
    std::vector<engine::GameObject*> candidates = find_candidates(*man, *origin);
    // candidates.front() below needs at least one entry.
    if (candidates.empty()) return;
    // Equal distances keep the reach order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const engine::GameObject* a, const engine::GameObject* b) {
                         // The distance is measured to the actor's anchor cell, not to the reach
                         // cell it was found on. An actor without an anchor falls back to the
                         // origin and sorts as distance 0.
                         return GridDistance(anchor_of(*a).value_or(*origin), *origin) <
                                GridDistance(anchor_of(*b).value_or(*origin), *origin);
                     });
    _target = candidates.front();
    _atkEnemys.assign(candidates.begin(), candidates.end());
    // The position is passed by value, so the turn goes to where the target stands now, even if it
    // moves during the wait.
    CoroutineRunner::Instance()->StartRoutine(
        turn_and_attack(releaser, candidates.front()->transform().position()));
}

void SkillNormalAttack::OnRelease() {
    stop_listening();
    _atkEnemys.clear();
    _target = nullptr;
    ISkill::OnRelease();
}

void SkillNormalAttack::shoot(const MessageData&) {
    engine::GameObject* releaser = m_Releaser.Get();
    // Time has passed since Excute, so both references are resolved again; if either is gone there
    // is no bullet and no chain.
    engine::GameObject* target = _target.Get();
    if (!releaser || !target) return;
    const ManBody* body = releaser->GetComponent<ManBody>();
    // A missing body, muzzle or effect node costs only the effect; the bullet is fired all the
    // same.
    if (engine::GameObject* muzzle = body ? body->RShoot() : nullptr) {
        if (engine::GameObject* effect = TzTools::TraverseAllObjects(muzzle, kMuzzleEffectName))
            effect->SetActive(true);
    }
    fire_bullet(releaser, target);
    run_start_chains();
}

// Diagonal steps cover both axes at once, and what is left of the longer axis is walked straight.
// From (0, 0) to (3, 1): dr = 3, dc = 1, m = 1, so 1.41 + (4 - 2) = 3.41.
float SkillNormalAttack::GridDistance(Coordinate a, Coordinate b) {
    const int dr = std::abs(a.X - b.X);
    const int dc = std::abs(a.Y - b.Y);
    const int m = std::min(dr, dc);
    return 1.41f * static_cast<float>(m) + static_cast<float>(dr + dc - 2 * m);
}

std::vector<engine::GameObject*> SkillNormalAttack::find_candidates(const Man& releaser,
                                                                    Coordinate origin) const {
    std::vector<engine::GameObject*> candidates;
    const int camp = releaser.Attr()->Camp;
    for (const Lattice* cell : GetAtkLattices(origin)) {
        // Only the object that Peek returns is considered for a cell; a null cell or an empty one
        // adds nothing.
        engine::GameObject* top = cell ? cell->Peek() : nullptr;
        if (top && is_enemy(*top, camp)) candidates.push_back(top);
    }
    return candidates;
}

void SkillNormalAttack::fire_bullet(engine::GameObject* releaser,
                                    engine::GameObject* target) const {
    HeroBullet::Fire(releaser, target, 1, &m_Buffs, m_Chains, kFlightSeconds);
}

void SkillNormalAttack::run_start_chains() {
    ChainParam param;
    param.Attacker = m_Releaser;
    param.Target = _target;
    param.Targets = _atkEnemys;
    param.Buffs = m_Buffs;
    param.Chains = *m_Chains;
    // A start chain fires bullets of its own; go by a copy of the list.
    const ChainList chains = *m_Chains;
    for (const std::shared_ptr<IChain>& chain : chains) {
        if (auto* start = dynamic_cast<IStartChain*>(chain.get())) start->StartChain(param);
    }
}

void SkillNormalAttack::stop_listening() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::SKILL_NORMALATK_ATK, shoot_listener(this));
    _listening = false;
}

// The releaser is held as a Ref and looked up again after the wait, because he may be gone by
// then; in that case the clip is simply not triggered.
engine::Routine SkillNormalAttack::turn_and_attack(engine::Ref<engine::GameObject> releaser,
                                                   engine::Vector3 toward) {
    if (Man* man = releaser ? releaser->GetComponent<Man>() : nullptr) man->Turn(toward);
    co_await engine::WaitForSeconds{kTurnSeconds};
    if (Man* man = releaser ? releaser->GetComponent<Man>() : nullptr)
        man->SetAnimatorTrigger(kClipName);
}

}  // namespace Tezmo

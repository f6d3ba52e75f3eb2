#include "game/system/StrengthSystem.h"

#include <algorithm>
#include <any>
#include <iterator>

#include "common/MessageType.h"
#include "config/HeroSkillDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/role/Skill/IBuff.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IProp.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/Skill/NormalBuff.h"
#include "game/role/Skill/StrengthRecord.h"
#include "game/system/GrowupSystem.h"
#include "game/system/StrengthFactory.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::HeroSkillDataManager;

// The id that StrengthFactory::GetSkill maps to SkillNormalAttack.
constexpr int kNormalAttackId = 7;

// These values are compared with the Type column of the strength table, so they must stay in step
// with the data.
enum StrengthType { kProp = 1, kBuff = 2, kSkill = 3, kChain = 4 };

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Both are defined here because the header only forward-declares StrengthFactory, and unique_ptr
// needs the complete type to delete it.
StrengthSystem::StrengthSystem() = default;
StrengthSystem::~StrengthSystem() = default;

void StrengthSystem::Init(GrowupSystem* growupSystem) {
    _growupSystem = growupSystem;
    _factory = std::make_unique<StrengthFactory>();
    // Has to follow the factory's creation, as get_streng_content returns at once without one.
    SetStrengthLv(kNormalAttackId, 1);
}

void StrengthSystem::SetStrengthLv(int id, int addLv) {
    const auto record = StrengthRecord::Find(id, "StrengthSystem");
    if (!record) return;
    _grants.emplace_back(id, addLv);
    const auto level = _strengthAttr.find(id);
    if (level == _strengthAttr.end()) {
        _strengthAttr[id] = addLv;
    } else if (record->MaxNum > 0) {
        level->second += addLv;
    }
    get_streng_content(id, _strengthAttr[id]);
}

void StrengthSystem::get_streng_content(int id, int lv) {
    if (!_factory) return;
    const auto record = StrengthRecord::Find(id, "StrengthSystem");
    if (!record) return;
    // For buffs and chains, PreID names the skills to attach to; is_eligible reads the same column
    // as the condition for being offered.
    const std::vector<int> pre = StrengthRecord::IdList(record->PreID);
    switch (record->Type) {
        case kProp:
            add_prop(id, lv);
            break;
        case kBuff:
            add_buff(*record, lv, pre);
            break;
        case kSkill:
            add_skill(id, lv);
            break;
        case kChain:
            add_chain(id, lv, pre);
            break;
        default:
            engine::Log::Warning("StrengthSystem: strength {} has the unknown Type {}", id,
                                 record->Type);
            break;
    }
}

void StrengthSystem::add_prop(int id, int lv) {
    if (_restoring) return;
    const std::unique_ptr<IProp> prop = _factory->GetProp(id, lv);
    if (prop) prop->Excute();
}

void StrengthSystem::add_buff(const Record& record, int lv, const std::vector<int>& pre) {
    const std::shared_ptr<IBuff> buff = _factory->GetBuff(record.Id, lv);
    if (!buff) return;
    if (dynamic_cast<NormalBuff*>(buff.get())) {
        _buffs.push_back(buff);
        _buffGrants.push_back(static_cast<int>(_grants.size()) - 1);
        const GrowupSystem* owner = _growupSystem.Get();
        buff->Excute(owner ? &owner->gameObject() : nullptr);
    }
    for (const auto& [skillId, skill] : _skills) {
        if (contains(pre, skillId)) skill->SetBuff(buff);
    }
    on_update_buff();
}

// A skill already owned keeps its object and only takes the new level, so _skills holds one entry
// per id.
void StrengthSystem::add_skill(int id, int lv) {
    if (ISkill* owned = find_skill(id)) {
        owned->SetAttr(id, lv);
        return;
    }
    const std::shared_ptr<ISkill> skill = _factory->GetSkill(id, lv);
    if (!skill) return;
    _skills.emplace_back(id, skill);
    // Chains gained before this skill had nothing to attach to, so they are attached now.
    for (const auto& chain : _chains) {
        if (contains(chain->GetPreIDs(), id)) skill->SetChain(chain);
    }
}

void StrengthSystem::add_chain(int id, int lv, const std::vector<int>& pre) {
    const std::shared_ptr<IChain> chain = _factory->GetChain(id, lv);
    if (!chain) return;
    const auto old = std::find_if(_chains.rbegin(), _chains.rend(),
                                  [id](const auto& entry) { return entry->GetChainId() == id; });
    // A reverse iterator's base() points one past its element, so std::next(old).base() is the
    // element itself. In {a, b, c} with old on b, old.base() is c and std::next(old).base() is b.
    // The copy into _replacedChains comes first, since erasing invalidates old.
    if (old != _chains.rend()) {
        _replacedChains.push_back(*old);
        _chains.erase(std::next(old).base());
    }
    _chains.push_back(chain);
    for (const auto& [skillId, skill] : _skills) {
        if (contains(pre, skillId)) skill->SetChain(chain);
    }
}

std::vector<int> StrengthSystem::GetRandomAttrIDs(int heroId, int num) const {
    std::vector<int> ids;
    if (num <= 0) return ids;
    // Drawing among the strengths not yet drawn is the same uniform draw as discarding
    // repeats, and it ends also when fewer than num strengths are eligible.
    std::vector<int> candidates = eligible_ids(heroId);
    if (static_cast<int>(candidates.size()) < num) {
        engine::Log::Warning("StrengthSystem: only {} strengths can be offered to hero {}, not {}",
                             candidates.size(), heroId, num);
    }
    while (static_cast<int>(ids.size()) < num && !candidates.empty()) {
        // Indexing relies on Range leaving out its upper bound: with 3 candidates the index must
        // be 0, 1 or 2. Erasing the pick afterwards rules out duplicates.
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        ids.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    return ids;
}

int StrengthSystem::RandomAttrID(int heroId) const {
    const std::vector<int> candidates = eligible_ids(heroId);
    // Returning early also avoids a draw from an empty range.
    if (candidates.empty()) return 0;
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

std::vector<int> StrengthSystem::eligible_ids(int heroId) const {
    std::vector<int> ids;
    for (const Record& record : HeroSkillDataManager::Instance().GetAllItem()) {
        if (is_eligible(record, heroId)) ids.push_back(record.Id);
    }
    return ids;
}

// A HeroId of -1 fits every hero. With MaxNum 3 a strength drops out at level 3, while MaxNum 0
// sets no limit. Owning a single ExcludeID entry blocks the strength, and owning a single PreID
// entry is enough to unlock it.
bool StrengthSystem::is_eligible(const Record& record, int heroId) const {
    if (record.HeroId != -1 && record.HeroId != heroId) return false;
    if (record.MaxNum >= 1 && GetStrengLv(record.Id) >= record.MaxNum) return false;
    if (!record.ExcludeID.empty() && owns_any(StrengthRecord::IdList(record.ExcludeID)))
        return false;
    // The check for an empty list is essential: owns_any gives false for no ids, which would bar
    // every strength that has no prerequisite.
    if (!record.PreID.empty() && !owns_any(StrengthRecord::IdList(record.PreID))) return false;
    return true;
}

bool StrengthSystem::owns_any(const std::vector<int>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](int id) { return GetStrengLv(id) >= 1; });
}

int StrengthSystem::GetStrengLv(int id) const {
    // Uses find because operator[] would insert a level 0 entry, and SetStrengthLv treats a
    // present entry as already gained.
    const auto found = _strengthAttr.find(id);
    return found == _strengthAttr.end() ? 0 : found->second;
}

// All four attributes start at 0, so each is present even without a buff, and on_update_buff can
// report 0 once the last one has expired. Two Attack buffs of 0.25 and 0.5 give Attack 0.75.
BuffTotals StrengthSystem::GetBuffValue() const {
    BuffTotals totals{{Attribute::Armor, 0.0f},
                      {Attribute::Attack, 0.0f},
                      {Attribute::Criti, 0.0f},
                      {Attribute::CritiDamage, 0.0f}};
    for (const auto& buff : _buffs) {
        if (dynamic_cast<const NormalBuff*>(buff.get())) {
            totals[buff->GetAttribute()] += buff->GetValue();
        }
    }
    return totals;
}

// Sends complete sums, not the difference from the previous message.
void StrengthSystem::on_update_buff() const {
    // The map orders its keys Attack, Armor, Criti, CritiDamage, as the battle screen
    // expects them.
    for (const auto& [attribute, total] : GetBuffValue()) {
        EventManager::Instance().SendMessage(
            MessageType::LOCAL_ATTR_UPDATE, {std::any(attribute), std::any(total), std::any(true)});
    }
}

void StrengthSystem::UpdateWave(int /*wave*/) {
    for (auto it = _buffs.rbegin(); it != _buffs.rend();) {
        auto* buff = dynamic_cast<NormalBuff*>(it->get());
        if (!buff || --buff->Wave > 0) {
            ++it;
            continue;
        }
        const auto index = std::distance(_buffs.begin(), std::next(it).base());
        _buffGrants.erase(_buffGrants.begin() + index);
        it = std::make_reverse_iterator(_buffs.erase(std::next(it).base()));
        on_update_buff();
    }
}

void StrengthSystem::OnRelease() {
    _growupSystem = nullptr;
    _factory.reset();
    _strengthAttr.clear();
    for (auto it = _buffs.rbegin(); it != _buffs.rend(); ++it)
        (*it)->Release();
    for (const auto& entry : _skills)
        entry.second->OnRelease();
    for (auto it = _chains.rbegin(); it != _chains.rend(); ++it)
        (*it)->OnRelease();
    for (const auto& chain : _replacedChains)
        chain->OnRelease();
    _chains.clear();
    _replacedChains.clear();
    _buffs.clear();
    _buffGrants.clear();
    _grants.clear();
    _skills.clear();
}

void StrengthSystem::Restore(const std::vector<std::pair<int, int>>& grants,
                             const std::vector<std::pair<int, int>>& buffs) {
    const bool continues = grants.size() >= _grants.size() &&
                           std::equal(_grants.begin(), _grants.end(), grants.begin());
    if (!continues) {
        engine::Log::Warning("StrengthSystem: the grants to restore do not begin with the {} made",
                             _grants.size());
    }
    _restoring = true;
    for (size_t i = continues ? _grants.size() : 0; i < grants.size(); ++i)
        SetStrengthLv(grants[i].first, grants[i].second);
    _restoring = false;

    std::vector<std::shared_ptr<IBuff>> kept;
    std::vector<int> keptGrants;
    for (const auto& [grant, waves] : buffs) {
        const auto found = std::find(_buffGrants.begin(), _buffGrants.end(), grant);
        if (found == _buffGrants.end()) {
            engine::Log::Warning("StrengthSystem: grant {} made no attribute buff to restore",
                                 grant);
            continue;
        }
        const std::shared_ptr<IBuff>& buff = _buffs[std::distance(_buffGrants.begin(), found)];
        static_cast<NormalBuff&>(*buff).Wave = waves;
        kept.push_back(buff);
        keptGrants.push_back(grant);
    }
    _buffs = std::move(kept);
    _buffGrants = std::move(keptGrants);
    on_update_buff();
}

// Searches linearly because _skills keeps the order of gain. The list still owns the returned
// skill, so the pointer must not be kept past OnRelease.
ISkill* StrengthSystem::find_skill(int id) const {
    const auto found = std::find_if(_skills.begin(), _skills.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    return found == _skills.end() ? nullptr : found->second.get();
}

}  // namespace Tezmo

#include "game/role/Skill/ISkill.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/role/Skill/IBuff.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/role/Skill/StrengthRecord.h"
#include "game/system/DamageSystem.h"
#include "game/system/GrowupSystem.h"
#include "game/system/StrengthSystem.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

// Removes the last entry whose id equals `id`.
template <class T, class IdOf>
void erase_last_with_id(std::vector<std::shared_ptr<T>>& list, int id, IdOf idOf) {
    // Searching backwards finds the last match: in a list with ids 8, 17, 8 the third entry goes
    // for id 8. Null entries match nothing.
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&](const auto& entry) { return entry && idOf(*entry) == id; });
    // base() of a reverse iterator points one past its element, so the step with next() is needed
    // to erase the found entry and not its neighbour.
    if (found != list.rend()) list.erase(std::next(found).base());
}

engine::GameObject* releaser_of(const MessageData& data) {
    if (data.empty()) return nullptr;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so both
    // accepted forms can be tried in turn.
    if (auto* const* object = std::any_cast<engine::GameObject*>(&data[0])) return *object;
    if (const auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&data[0]))
        return ref->Get();
    return nullptr;
}

}  // namespace

void ISkill::Init() {
    m_CheckerBoard = engine::World::Instance().FindObjectOfType<CheckerBoard>();
    if (!m_CheckerBoard) engine::Log::Info(">>> map is null");
}

void ISkill::SetAttr(int id, int level) {
    m_HeroSkillData = StrengthRecord::Find(id, "ISkill");
    m_Level = level;
    // Parsed once here, so GetAtkLattices does no string work; a missing record also clears the
    // reach of an earlier one.
    _attackRange = m_HeroSkillData ? TzTools::GetPointListByStr(m_HeroSkillData->AttackRange)
                                   : std::vector<std::pair<int, int>>{};
}

IAttr ISkill::GetBuffAttr(const IAttr& targetAttr) const {
    std::vector<DamageSystem::SkillBuffValue> own;
    for (const auto& buff : m_Buffs) {
        // Only SkillBuff entries count as the skill's own; other kinds in the list are passed
        // over.
        if (!dynamic_cast<const SkillBuff*>(buff.get())) continue;
        own.push_back({buff->GetAttribute(), buff->GetValue()});
    }
    engine::GameObject* releaser = m_Releaser.Get();
    const GrowupSystem* growup = releaser ? releaser->GetComponent<GrowupSystem>() : nullptr;
    return DamageSystem::GetSkillAttr(targetAttr, own, growup ? growup->StrengthSystem() : nullptr);
}

void ISkill::Excute(const MessageData& data) {
    // Empty data or a value of another type sets the releaser to null.
    m_Releaser = releaser_of(data);
}

void ISkill::OnRelease() {
    m_Releaser = nullptr;
    m_CheckerBoard = nullptr;
    m_HeroSkillData.reset();
    _attackRange.clear();
    m_Buffs.clear();
    m_Chains->clear();
}

void ISkill::SetBuff(std::shared_ptr<IBuff> buff) {
    if (!buff) return;
    // Removing before appending moves the renewed buff to the end. Buffs without a record share id
    // 0, so they replace each other.
    erase_last_with_id(m_Buffs, buff->GetBuffId(), [](const IBuff& b) { return b.GetBuffId(); });
    m_Buffs.push_back(std::move(buff));
}

void ISkill::SetChain(std::shared_ptr<IChain> chain) {
    if (!chain) return;
    erase_last_with_id(*m_Chains, chain->GetChainId(),
                       [](const IChain& c) { return c.GetChainId(); });
    m_Chains->push_back(std::move(chain));
}

std::shared_ptr<IChain> ISkill::GetChain(int id) const {
    const auto found = std::find_if(m_Chains->rbegin(), m_Chains->rend(), [id](const auto& chain) {
        return chain && chain->GetChainId() == id;
    });
    return found == m_Chains->rend() ? nullptr : *found;
}

float ISkill::GetStrengthValue() const {
    if (!m_HeroSkillData) return 0.0f;
    return DamageSystem::Strength(m_HeroSkillData->InitValue, m_HeroSkillData->Value, m_Level);
}

int ISkill::GetSkillId() const {
    return m_HeroSkillData ? m_HeroSkillData->Id : 0;
}

std::vector<Lattice*> ISkill::GetAtkLattices(Coordinate origin) const {
    std::vector<Lattice*> cells;
    const CheckerBoard* board = m_CheckerBoard.Get();
    if (!board || !m_HeroSkillData) return cells;
    for (const auto& [a, b] : _attackRange) {
        // The pair is column first: entry "1,-2" from row 3, column 4 asks for row 1, column 5.
        // Cells off the board are skipped, so the result may be shorter than the reach.
        if (Lattice* cell = board->GetLattice(origin.X + b, origin.Y + a)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace Tezmo

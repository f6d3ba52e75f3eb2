#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/HeroSkillData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Coordinate.h"
#include "game/role/IAttr.h"
#include "game/role/Skill/ChainList.h"
#include "third/MessageData.h"

namespace Tezmo {

class CheckerBoard;
class IBuff;
class IChain;
class Lattice;

// An attack the hero performs by himself after his walk. Excute picks the targets and starts
// the animation; the blow lands on the animation's strike message. A skill carries its own
// buffs and chains. The kinds derive from this base.
class ISkill {
public:
    virtual ~ISkill() = default;
    ISkill(const ISkill&) = delete;
    ISkill& operator=(const ISkill&) = delete;

    // Finds the scene's board (">>> map is null" when there is none).
    virtual void Init();
    // The record with key id and the level (a missing record is logged and forgotten).
    virtual void SetAttr(int id, int level);
    // targetAttr raised by the strength system on the releaser and this skill's skill buffs.
    virtual IAttr GetBuffAttr(const IAttr& targetAttr) const;
    // Seconds the hero waits after Excute before his next skill.
    virtual float GetDuration() const { return 0.0f; }
    // data[0] is the releaser (engine::GameObject* or engine::Ref<engine::GameObject>).
    virtual void Excute(const MessageData& data);
    virtual void PlayAudio() {}
    virtual void PlayEffect() {}
    // Forgets releaser, board and record; empties the buff and chain lists.
    virtual void OnRelease();

    // Replaces the buff of the same record Id (the last one found) and appends buff.
    void SetBuff(std::shared_ptr<IBuff> buff);
    const std::vector<std::shared_ptr<IBuff>>& GetBuffs() const { return m_Buffs; }
    // Replaces the chain of the same record Id (the last one found) and appends chain.
    void SetChain(std::shared_ptr<IChain> chain);
    // The chain with record Id id, searching from the last; null when none.
    std::shared_ptr<IChain> GetChain(int id) const;
    const ChainList& GetChains() const { return *m_Chains; }
    // The list itself, as the skill's bullets share it.
    const SharedChainList& SharedChains() const { return m_Chains; }
    // InitValue + Value * level; 0 without a record.
    float GetStrengthValue() const;
    // The record's Id; 0 without a record.
    int GetSkillId() const;
    int GetLevel() const { return m_Level; }
    // The reach around origin (X = row, Y = col): each "a,b" entry of AttackRange gives the
    // cell (row + b, col + a) when it exists, in entry order.
    std::vector<Lattice*> GetAtkLattices(Coordinate origin) const;

protected:
    ISkill() = default;

    engine::Ref<engine::GameObject> m_Releaser;
    int m_Level = 0;
    std::optional<Framework::Scripts::Table::Data::HeroSkillData> m_HeroSkillData;
    std::vector<std::shared_ptr<IBuff>> m_Buffs;
    SharedChainList m_Chains = std::make_shared<ChainList>();
    engine::Ref<CheckerBoard> m_CheckerBoard;

private:
    std::vector<std::pair<int, int>> _attackRange;  // the record's AttackRange, read at SetAttr
};

}  // namespace Tezmo

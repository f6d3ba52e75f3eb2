#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/HeroSkillData.h"
#include "game/role/Skill/ChainList.h"

namespace Tezmo {

class IBuff;

// A strength that adds an effect to the hero's attacks; it belongs to the skills its PreID
// names. Its numbers come from its strength value S = InitValue + Value * level. Start
// chains (IStartChain) act when a skill fires, end chains (IEndChain) when its blows land.
class IChain {
public:
    virtual ~IChain() = default;
    IChain(const IChain&) = delete;
    IChain& operator=(const IChain&) = delete;

    virtual void PlayAudio() {}
    virtual void PlayEffect() {}
    // Forgets the record and empties the lists.
    virtual void OnRelease();

    // The record with key id (a missing one is logged and forgotten) and the level.
    void SetAttr(int id, int level);
    // The record's Id; 0 without a record.
    int GetChainId() const;
    // S; 0 without a record.
    float GetStrengthValue() const;
    // Whether the record's InheritLimit is above 0: chain-fired bullets skip such end chains.
    bool GetLimitLevel() const;
    // The ids of the record's PreID; empty when it is empty.
    std::vector<int> GetPreIDs() const;
    int GetLevel() const { return m_Level; }
    const Framework::Scripts::Table::Data::HeroSkillData* Record() const;

protected:
    IChain() = default;

    int m_Level = 0;
    std::optional<Framework::Scripts::Table::Data::HeroSkillData> m_HeroSkillData;
    // Filled by the start chains from the parameter they receive.
    std::vector<std::shared_ptr<IBuff>> m_Buffs;
    SharedChainList m_Chains = std::make_shared<ChainList>();
};

}  // namespace Tezmo

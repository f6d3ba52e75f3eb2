#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/DamageSystem.h"

namespace Framework::Scripts::Table::Data {
class HeroSkillData;
}  // namespace Framework::Scripts::Table::Data

namespace Tezmo {

class GrowupSystem;
class IBuff;
class IChain;
class ISkill;
class StrengthFactory;

// The strengths the hero has gained in this battle and their levels: draws the level-up
// offer, applies a chosen strength, sums the attribute buffs every damage rule reads and ages
// them by waves. Owned by the hero's growth component; nothing of it outlives the battle.
class StrengthSystem {
public:
    // The skills by id, in the order they were gained (the normal attack first).
    using SkillMap = std::vector<std::pair<int, std::shared_ptr<ISkill>>>;

    StrengthSystem();
    ~StrengthSystem();
    StrengthSystem(const StrengthSystem&) = delete;
    StrengthSystem& operator=(const StrengthSystem&) = delete;

    // Remembers the owner (may be null), makes the factory and grants the normal attack.
    void Init(GrowupSystem* growupSystem);
    // Raises strength id by addLv (a MaxNum of 0 or less keeps the level) and applies it again.
    void SetStrengthLv(int id, int addLv);
    // Up to num different eligible strengths for heroId, in the order drawn; fewer when fewer
    // are eligible.
    std::vector<int> GetRandomAttrIDs(int heroId, int num) const;
    // One uniform draw among the eligible strengths; 0 when none is eligible.
    int RandomAttrID(int heroId) const;
    // 0 for a strength never gained.
    int GetStrengLv(int id) const;
    // A new map: Armor, Attack, Criti and CritiDamage, each the sum of its attribute buffs.
    BuffTotals GetBuffValue() const;
    const SkillMap& GetSkills() const { return _skills; }
    const std::vector<std::shared_ptr<IBuff>>& GetBuffs() const { return _buffs; }
    const std::vector<std::shared_ptr<IChain>>& GetChains() const { return _chains; }
    // A new wave: every attribute buff loses a wave and goes at 0.
    void UpdateWave(int wave);

    // Every grant of this battle in order, the normal attack first: (id, levels added).
    const std::vector<std::pair<int, int>>& Grants() const { return _grants; }
    // For each attribute buff in force, in GetBuffs order, the index of the grant that made it.
    const std::vector<int>& BuffGrants() const { return _buffGrants; }
    // Takes up a battle where it was: grants again what `grants` lists beyond what this
    // system has granted already (a prop only counts its level: its one-off effect is part of
    // what the caller restores), then keeps the attribute buffs that `buffs` names as
    // (grant index, waves left), in that order.
    void Restore(const std::vector<std::pair<int, int>>& grants,
                 const std::vector<std::pair<int, int>>& buffs);
    void OnRelease();

private:
    using Record = Framework::Scripts::Table::Data::HeroSkillData;

    void get_streng_content(int id, int lv);
    void add_prop(int id, int lv);
    void add_buff(const Record& record, int lv, const std::vector<int>& pre);
    void add_skill(int id, int lv);
    void add_chain(int id, int lv, const std::vector<int>& pre);
    // "LOCAL_ATTR_UPDATE" [attribute, total, true] for every total.
    void on_update_buff() const;
    std::vector<int> eligible_ids(int heroId) const;
    bool is_eligible(const Record& record, int heroId) const;
    bool owns_any(const std::vector<int>& ids) const;
    ISkill* find_skill(int id) const;

    engine::Ref<GrowupSystem> _growupSystem;
    std::unique_ptr<StrengthFactory> _factory;
    std::map<int, int> _strengthAttr;
    std::vector<std::shared_ptr<IBuff>> _buffs;
    std::vector<int> _buffGrants;
    std::vector<std::pair<int, int>> _grants;
    // While a battle is taken up again, props are not used a second time.
    bool _restoring = false;
    std::vector<std::shared_ptr<IChain>> _chains;
    // Chains a higher level replaced. Their bullets may still be flying with them, so they are
    // released with the battle rather than at once (a fired chain keeps the list that holds it).
    std::vector<std::shared_ptr<IChain>> _replacedChains;
    SkillMap _skills;
};

}  // namespace Tezmo

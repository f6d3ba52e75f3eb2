#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/role/IAttr.h"
#include "game/role/Skill/ChainList.h"
#include "game/system/DamageSystem.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

struct ChainParam;
class IBuff;
class IChain;

// A bullet: a pooled effect flown to its target by its shooter and told to Attack() when it
// lands. It carries a snapshot of its attacker's attributes, the chains of the attack and its
// generation (1 from a skill or weapon, 2 from a chain); on landing it strikes, then runs its
// end chains.
class IBullet : public engine::Component {
public:
    engine::GameObject* Attaker() const { return _attaker.Get(); }
    engine::GameObject* Target() const { return m_Target.Get(); }
    const IAttr& Attr() const { return m_Attr; }
    int Level() const { return m_Level; }
    const ChainList& Chains() const;

    // Stores the three and starts a new shot with no chains; the attribute snapshot copies Id, Hp,
    // Atk, Armor, CritiDamage and CritiPer of the attacker's record (the rest 0).
    virtual void SetAttr(engine::GameObject* attacker, engine::GameObject* target, int level);
    // The effective-attribute composition on the snapshot: the attacker's strength totals plus
    // the SkillBuffs of `buffs`. Null (no list at all) changes nothing.
    virtual void SetBuffs(const std::vector<std::shared_ptr<IBuff>>* buffs);
    // The shooter's own chain list, read when the bullet lands (null: none).
    virtual void SetChain(std::shared_ptr<const ChainList> chains);
    // A list of the bullet's own, for a shooter that keeps none.
    void SetChain(ChainList chains);
    virtual void Attack();
    virtual void PlayEffect() {}
    virtual void PlayAudio() {}
    virtual void OnRelease() {}

    // The last chain of the list with that id, or null.
    IChain* GetChain(int id) const;

    // Whether `target` may still be struck: it lives, is active, still stands on the board
    // and, when it is an actor, is not dead.
    static bool IsStrikable(const engine::GameObject* target);

protected:
    // Every end chain, under the generation rule: a bullet of level 2 or more runs only the
    // chains whose InheritLimit is 0 or less.
    void run_end_chains(ChainParam& param) const;

    engine::Ref<engine::GameObject> _attaker;
    IAttr m_Attr;
    engine::Ref<engine::GameObject> m_Target;
    std::shared_ptr<const ChainList> m_Chains;
    int m_Level = 1;
};

}  // namespace Tezmo

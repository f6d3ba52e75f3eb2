#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/role/HeroAttr.h"
#include "game/role/IArmor.h"
#include "game/role/IHeroStrength.h"
#include "game/role/IHit.h"
#include "game/role/Man.h"
#include "game/role/Skill/IStrengthTarget.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class StrengthSystem;

// The hero. His turn drives him: he holds, walks the chain stabbing through it, strikes what
// stands on his path, steps back from a monster that survives, and fires his skills. His death
// is the referee's to decide; a hit only takes hit points.
class SuperMan : public Man, public IHit, public IArmor, public IStrengthTarget {
public:
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kEffectZ = 2.0f;
    // The stage of a walk step: stabbing through the middle of the path, and the last step.
    static constexpr int kStabStage = 4;
    static constexpr int kLastStage = 10;

    // The record as a HeroAttr, or null.
    Tezmo::HeroAttr* HeroAttr() const;

    // The strength system of the hero's growth component (null forgets it).
    void SetStrengthSys(StrengthSystem* strengthSystem);
    // Reads the strengths from another source (a test's fixed totals, a tool).
    void SetStrengthSource(std::shared_ptr<IHeroStrength> source);
    IHeroStrength* GetStrengthSys() const { return _strengthSystem.get(); }
    IAttr* GetHeroAttr() override { return Attr(); }

    Diretion GetToward() const { return get_toward(); }
    void Idle();
    void Hold(bool status);
    void Turn(engine::Vector3 position) override;
    void SetAtkStage(int stage) { _atkStage = stage; }
    int GetAtkStage() const { return _atkStage; }
    void Move(engine::Vector3 position);
    // Strikes `target` by the hero-strike rule; nothing without a target that can be hit.
    void Attack(engine::GameObject* target);
    // Fires every skill in turn, waiting each one's duration.
    engine::Routine SkillAtk();
    // Starts SkillAtk on the shared routine runner, so leaving the run stops it with the rest
    // of the battle; it is stopped as well when the hero is destroyed.
    engine::RoutineHandle StartSkills();
    void Hit(const DamageInfo& info) override;
    void Retreat(engine::Vector3 position);
    void Dead();
    void OnRelease() override;
    void OnDestroy() override;
    int GetArmor() const override;

    engine::GameObject* StabNode() const { return _stabNode.Get(); }
    void SetStabNode(engine::GameObject* node) { _stabNode = node; }

private:
    // The monster id of the blow's attacker; 0 when it was not a monster.
    static int attacker_id(const DamageInfo& info);
    void show_stab(bool shown);
    BuffTotals buff_totals() const;

    int _atkStage = kStabStage;
    std::shared_ptr<IHeroStrength> _strengthSystem;
    engine::Ref<engine::GameObject> _stabNode;
    engine::RoutineHandle _skills;
};

}  // namespace Tezmo

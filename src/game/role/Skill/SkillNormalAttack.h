#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/role/Skill/ISkill.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

class Man;

// The hero's normal attack (strength 7, owned from the start of every battle): he turns to
// the nearest enemy in reach, plays "normalAttack" and, on the clip's strike message, fires
// his bullet at it and runs his start chains.
class SkillNormalAttack : public ISkill {
public:
    static constexpr const char* kClipName = "normalAttack";
    static constexpr const char* kMuzzleEffectName = "hero_normalAttack_01";
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.2f;
    // The hero waits this much beyond the clip before his next skill.
    static constexpr float kAfterClipSeconds = 0.1f;

    SkillNormalAttack() = default;
    ~SkillNormalAttack() override;

    // Listens to "SKILL_NORMALATK_ATK".
    void Init() override;
    // The releaser's "normalAttack" length + 0.1.
    float GetDuration() const override;
    // Picks the target and starts the turn toward it; nothing is in reach: no turn, no clip.
    void Excute(const MessageData& data) override;
    void OnRelease() override;

    // "SKILL_NORMALATK_ATK": the bullet at the target, then the start chains.
    void shoot(const MessageData& data);

    engine::GameObject* Target() const { return _target.Get(); }
    // The candidates of the last Excute, nearest first (an actor once per reach cell it covers).
    const std::vector<engine::Ref<engine::GameObject>>& AtkEnemys() const { return _atkEnemys; }

    // The grid distance the candidates are sorted by: a diagonal step counts 1.41.
    static float GridDistance(Coordinate a, Coordinate b);

private:
    // The enemies on the reach cells around the releaser's anchor cell, in reach order.
    std::vector<engine::GameObject*> find_candidates(const Man& releaser, Coordinate origin) const;
    void fire_bullet(engine::GameObject* releaser, engine::GameObject* target) const;
    void run_start_chains();
    void stop_listening();

    static engine::Routine turn_and_attack(engine::Ref<engine::GameObject> releaser,
                                           engine::Vector3 toward);

    engine::Ref<engine::GameObject> _target;
    std::vector<engine::Ref<engine::GameObject>> _atkEnemys;
    bool _listening = false;
};

}  // namespace Tezmo

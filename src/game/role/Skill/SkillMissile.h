#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/role/Skill/ISkill.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// The missile (strength 15): the hero picks the two weakest living monsters, plays
// "specialAttack02" and, on its strike message, runs his start chains and launches one
// missile from each hand; both fly at the one target when only one was picked. A missile
// always strikes critically, for a damage fixed at launch.
class SkillMissile : public ISkill {
public:
    static constexpr const char* kClipName = "specialAttack02";
    static constexpr const char* kMuzzleEffectName = "hero_specialAttack_02";
    static constexpr int kBreakArmorChainId = 16;
    static constexpr int kMissiles = 2;
    // Monsters at or above these hit points are never picked.
    static constexpr int kUntouchableHp = 99999;
    static constexpr float kFlightSeconds = 0.5f;
    // The hero waits this much beyond the clip before his next skill.
    static constexpr float kAfterClipSeconds = 0.5f;

    SkillMissile() = default;
    ~SkillMissile() override;

    // Listens to "SKILL_MISSILE_ATK".
    void Init() override;
    // The releaser's "specialAttack02" length + 0.5.
    float GetDuration() const override;
    // Picks the targets, turns toward the first and starts the clip; no living monster:
    // nothing.
    void Excute(const MessageData& data) override;
    void OnRelease() override;

    // "SKILL_MISSILE_ATK": the start chains, then the two missiles.
    void shoot(const MessageData& data);

    // The monsters picked at the last Excute, weakest first.
    const std::vector<engine::Ref<engine::GameObject>>& Targets() const { return _targets; }

private:
    // Up to two monsters with the fewest hit points; the first found wins a tie.
    static std::vector<engine::Ref<engine::GameObject>> pick_targets();
    std::optional<float> break_armor() const;
    // Missile k (0 from the left hand, 1 from the right) at target.
    void launch(engine::GameObject* releaser, int k, engine::GameObject* target,
                const IAttr& attr) const;
    void run_start_chains();
    void stop_listening();

    std::vector<engine::Ref<engine::GameObject>> _targets;
    bool _listening = false;
};

}  // namespace Tezmo

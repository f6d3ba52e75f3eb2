#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/role/Skill/ISkill.h"
#include "game/system/DamageSystem.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// The whirlwind (strength 14): on the "specialAttack01" strike message the hero strikes
// everything on the nine cells around him (bricks break), with one critical roll for the
// whole release, then runs his start and end chains. The hero does not wait for it.
class SkillWhirlwind : public ISkill {
public:
    static constexpr const char* kClipName = "specialAttack01";
    static constexpr const char* kBodyEffectName = "hero_specialAttack_01";
    static constexpr int kBreakArmorChainId = 16;
    static constexpr float kEffectZ = 2.0f;

    SkillWhirlwind() = default;
    ~SkillWhirlwind() override;

    // Listens to "SKILL_WHIRLWIND_ATK".
    void Init() override;
    // The cells around the releaser, then the clip.
    void Excute(const MessageData& data) override;
    // Shows the whirlwind on the releaser's body.
    void PlayEffect() override;
    void OnRelease() override;

    // "SKILL_WHIRLWIND_ATK": the blows, then the chains.
    void atkTrigger(const MessageData& data);

    // Where the release's roll comes from (the game's random source by default).
    void SetRollSource(DamageSystem::RollSource roll) { _roll = std::move(roll); }
    // The cells of the last Excute: row by row from the upper left, the releaser's own
    // included, those off the board left out.
    const std::vector<engine::Ref<engine::GameObject>>& Targets() const { return _targets; }

private:
    // The strength of the break-armour chain, when the skill carries one.
    std::optional<float> break_armor() const;
    void strike(engine::GameObject* releaser, engine::GameObject* top, const IAttr& attr,
                bool isCriti) const;
    void run_chains(bool isCriti);
    void stop_listening();

    std::vector<engine::Ref<engine::GameObject>> _targets;
    DamageSystem::RollSource _roll = DamageSystem::DrawRoll;
    bool _listening = false;
};

}  // namespace Tezmo

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/role/IArmor.h"
#include "game/role/IHit.h"
#include "game/role/Man.h"
#include "game/role/MonsterAttr.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// A monster on the board. Its state machine drives it; a hit that brings its hit points to 0
// takes it off the board at once, and its death sequence starts, once, when the "hit" clip
// has played: the death effect, the coin flying to the coin icon (gold on arrival), the
// experience, the "dead" clip, the dissolve, and last "LOCAL_MONSTER_DEAD".
class Monster : public Man, public IHit, public IArmor {
public:
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kCoinSeconds = 1.0f;
    static constexpr float kDissolveSeconds = 1.5f;
    // The longest the death waits for its effect, in game time: a pooled effect may go back
    // to its pool (and stop) before it has played through.
    static constexpr float kEffectWaitLimit = 3.0f;
    static constexpr const char* kCoinIconName = "IconCoin";

    // The record as a MonsterAttr, or null.
    Tezmo::MonsterAttr* MonsterAttr() const;

    Diretion GetToward() const { return get_toward(); }
    void Idle();
    void Turn(engine::Vector3 position) override;
    void Move(engine::Vector3 position);
    void Attack(std::vector<engine::Ref<engine::GameObject>> targets);
    // How long the attack state waits after starting the attack, by monster id.
    float GetDuration() const;
    static float GetDuration(int monsterId);
    void AnimationAttackTrigger() override;
    void Hit(const DamageInfo& info) override;
    // The death sequence; it runs at most once.
    void Dead();
    int GetArmor() const override;

    bool IsDeathStarted() const { return _deathStarted; }

    // Waits until the first particle system of `ob` has played its duration (bounded by
    // kEffectWaitLimit of game time), then sends "LOCAL_MONSTER_DEAD" and hides the monster.
    engine::Routine WaitForEffectAndHide(engine::Ref<engine::GameObject> ob);

private:
    void on_attack_end();
    void on_hit_end();
    void on_dead_end();
    void fly_coin();
    // Where the coin icon of the battle screen is, in the world's space; a fixed point above
    // the board when the screen has none.
    engine::Vector3 coin_target() const;

    bool _deathStarted = false;
};

}  // namespace Tezmo

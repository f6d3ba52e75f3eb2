#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "game/Coordinate.h"
#include "game/GameEnums.h"
#include "game/role/IAttr.h"

namespace engine {
class GameObject;
}

namespace Tezmo {

// Buff totals by attribute, as the strength system reports them: Attack and Armor are
// fractions of the base value, Criti adds to the critical chance, CritiDamage to the
// critical multiplier.
using BuffTotals = std::map<Attribute, float>;

// Anything that reports buff totals (the hero's strength system).
template <class T>
concept BuffTotalsSource = requires(T& source) {
    { source.GetBuffValue() } -> std::convertible_to<BuffTotals>;
};

// The damage rules of every attack kind. All products are single precision, evaluated left
// to right as written, and every float that becomes an int is taken to its ceiling, so the
// numbers match the designers' tables exactly (in double, 10% of 10 on top of 10 gives 12).
class DamageSystem {
public:
    DamageSystem() = delete;

    // One buff of a skill's own list, already known to be a skill buff.
    struct SkillBuffValue {
        Attribute attribute;
        float value;
    };

    // A blow's number and critical flag, before it is wrapped for its target.
    struct Blow {
        int Damage = 0;
        bool IsCriti = false;
    };

    // Yields one roll r in 0..99 per call.
    using RollSource = std::function<int()>;

    // Effective attributes of a skill: the totals of `system` (none when null) plus the
    // skill's buffs, applied to Atk, Armor, CritiDamage and CritiPer; the rest stay 0.
    static IAttr GetSkillAttr(const IAttr& targetAttr, std::span<const SkillBuffValue> buffs,
                              const BuffTotals* system);
    template <BuffTotalsSource System>
    static IAttr GetSkillAttr(const IAttr& targetAttr, std::span<const SkillBuffValue> buffs,
                              System* system);

    // The predicted damage of one blow, without a critical hit.
    static int GetDamage(const IAttr& attr, float comboAddPer, int armor, const BuffTotals* system);
    template <BuffTotalsSource System>
    static int GetDamage(const IAttr& attr, float comboAddPer, int armor, System* system);

    // totals with each skill buff added in list order (a missing key starts at 0).
    static BuffTotals AddSkillBuffs(BuffTotals totals, std::span<const SkillBuffValue> buffs);
    // Writes the buffed Atk, Armor, CritiDamage and CritiPer into attr; an attribute without
    // a key in totals keeps its value.
    static void ApplyBuffTotals(IAttr& attr, const BuffTotals& totals);

    // A uniform roll in 0..99 from the game's random source.
    static int DrawRoll();
    // Critical when roll <= ceil((critiPer + critiBuff) * 100).
    static bool IsCritiHeroForm(float critiPer, float critiBuff, int roll);
    // Critical when roll <= critiPer * 100, compared as floats.
    static bool IsCritiSnapshotForm(float critiPer, int roll);
    // One snapshot-form test on attr's CritiPer (the whirlwind rolls once per release).
    static bool RollSnapshot(const IAttr& attr, const RollSource& roll = DrawRoll);

    // The hero's walk strike: atk = Atk + ceil(T[Attack] * Atk), hero-form critical test with
    // CritiPer + T[Criti], multiplier CritiDamage + T[CritiDamage]. One roll.
    static Blow HeroStrike(const IAttr& hero, const BuffTotals& totals, float combo, int armor,
                           const RollSource& roll = DrawRoll);
    // A bullet with its buffed attribute copy; farFactor is E. One snapshot roll.
    static Blow BulletHit(const IAttr& attr, float farFactor, float combo, int armor,
                          const RollSource& roll = DrawRoll);
    // The blast bullet's number for its chains; never critical, no roll.
    static int BlastDamage(const IAttr& attr, float farFactor, float combo, int armor);
    static int FixedDamage(float per, int damage);
    // A monster weapon's blow on one target. One snapshot roll per call.
    static Blow MonsterStrike(const IAttr& attr, float combo, int armor,
                              const RollSource& roll = DrawRoll);
    // Always critical; armor is A' (after breaking).
    static int MissileDamage(const IAttr& attr, float combo, int armor, float strength);
    // armor is A'; isCriti comes from the release's one roll.
    static int WhirlwindDamage(const IAttr& attr, float combo, int armor, float strength,
                               bool isCriti);

    // E: S + 1 when the bullet carries the extra-damage chain (its strength given) and the two
    // cells are more than one row or one column apart; otherwise 1.
    static float FarTargetFactor(std::optional<float> extraDamageStrength, Coordinate atkerCell,
                                 Coordinate targetCell);
    // A': ceil(A - S * A) when the skill carries the break-armour chain; otherwise A.
    static int BreakArmor(int armor, std::optional<float> breakArmorStrength);
    // The armour term: the target's IArmor, or 0 without one (or without a target).
    static int GetArmorOf(const engine::GameObject* target);
    // S(x) of a skill or chain: InitValue + Value * level.
    static float Strength(float initValue, float value, int level);
    // The smallest integer not below value (saturated at the int range; NaN gives 0).
    static int Ceil(float value);
};

template <BuffTotalsSource System>
IAttr DamageSystem::GetSkillAttr(const IAttr& targetAttr, std::span<const SkillBuffValue> buffs,
                                 System* system) {
    if (!system) return GetSkillAttr(targetAttr, buffs, static_cast<const BuffTotals*>(nullptr));
    const BuffTotals totals = system->GetBuffValue();
    return GetSkillAttr(targetAttr, buffs, &totals);
}

template <BuffTotalsSource System>
int DamageSystem::GetDamage(const IAttr& attr, float comboAddPer, int armor, System* system) {
    if (!system)
        return GetDamage(attr, comboAddPer, armor, static_cast<const BuffTotals*>(nullptr));
    const BuffTotals totals = system->GetBuffValue();
    return GetDamage(attr, comboAddPer, armor, &totals);
}

}  // namespace Tezmo

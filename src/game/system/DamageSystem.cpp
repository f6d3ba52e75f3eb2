/*
 * Computes damage numbers and critical hits from attributes, buff totals, combo and armour. Most
 * attack kinds share one pattern: attack minus armour, times the factors, rounded up once at the
 * end. Skills get their buffs first through GetSkillAttr, whose result the bullet, missile and
 * whirlwind formulas can take as it is; HeroStrike and GetDamage apply totals themselves. Nothing
 * is stored between calls, and chance enters only through the roll source.
 */
#include "game/system/DamageSystem.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/role/IArmor.h"

namespace Tezmo {

namespace {

// Keeps a missing key apart from a total of 0, and unlike operator[] it adds nothing to the map.
std::optional<float> Find(const BuffTotals& totals, Attribute attribute) {
    const auto it = totals.find(attribute);
    if (it == totals.end()) return std::nullopt;
    return it->second;
}

// ceil(total * base + base): the buffed value of Atk or Armor.
int Buffed(float total, int base) {
    // Rounded once, after the sum: a total of 0.25 on a base of 10 gives 12.5, so 13.
    const float b = static_cast<float>(base);
    return DamageSystem::Ceil(total * b + b);
}

// The blow for an attack whose plain and critical numbers are known.
DamageSystem::Blow Choose(float plain, float critical, bool isCriti) {
    // The multiplier acts on the unrounded number: 2.4 doubled is 4.8, so 5, whereas rounding
    // first would give 6.
    return {DamageSystem::Ceil(isCriti ? critical : plain), isCriti};
}

}  // namespace

IAttr DamageSystem::GetSkillAttr(const IAttr& targetAttr, std::span<const SkillBuffValue> buffs,
                                 const BuffTotals* system) {
    const BuffTotals totals = AddSkillBuffs(system ? *system : BuffTotals{}, buffs);
    IAttr attr;
    attr.Atk = targetAttr.Atk;
    attr.Armor = targetAttr.Armor;
    attr.CritiDamage = targetAttr.CritiDamage;
    attr.CritiPer = targetAttr.CritiPer;
    ApplyBuffTotals(attr, totals);
    return attr;
}

int DamageSystem::GetDamage(const IAttr& attr, float comboAddPer, int armor,
                            const BuffTotals* system) {
    int atk = attr.Atk;
    if (system) {
        const float total = Find(*system, Attribute::Attack).value_or(0.0f);
        // With Atk 10, an Attack total of 0.25, armour 3 and combo 1.5, attack becomes 10 + 3 = 13
        // and the result is 10 * 1.5 = 15.
        atk += Ceil(total * static_cast<float>(attr.Atk));
    }
    return Ceil(static_cast<float>(atk - armor) * comboAddPer);
}

BuffTotals DamageSystem::AddSkillBuffs(BuffTotals totals, std::span<const SkillBuffValue> buffs) {
    for (const SkillBuffValue& buff : buffs) {
        // Buffs on the same attribute add up before they are applied, so 0.1 and 0.2 act as a
        // single 0.3. The map is a copy, so the caller's totals stay as they were.
        totals[buff.attribute] += buff.value;
    }
    return totals;
}

void DamageSystem::ApplyBuffTotals(IAttr& attr, const BuffTotals& totals) {
    // Atk and Armor are scaled and rounded, while the two critical values are plain float sums: a
    // total of 0.5 turns Atk 10 into 15 but CritiDamage 1.5 into 2.0.
    if (const auto attack = Find(totals, Attribute::Attack)) attr.Atk = Buffed(*attack, attr.Atk);
    if (const auto armor = Find(totals, Attribute::Armor)) attr.Armor = Buffed(*armor, attr.Armor);
    if (const auto critiDamage = Find(totals, Attribute::CritiDamage)) {
        attr.CritiDamage = *critiDamage + attr.CritiDamage;
    }
    if (const auto criti = Find(totals, Attribute::Criti)) attr.CritiPer = *criti + attr.CritiPer;
}

int DamageSystem::DrawRoll() {
    return engine::Random::Range(0, 100);
}

bool DamageSystem::IsCritiHeroForm(float critiPer, float critiBuff, int roll) {
    // The threshold is rounded up first: a chance of 0.125 becomes 13, so a roll of 13 is still
    // critical.
    return roll <= Ceil((critiPer + critiBuff) * 100.0f);
}

bool DamageSystem::IsCritiSnapshotForm(float critiPer, int roll) {
    // No rounding here: a chance of 0.125 gives 12.5, so a roll of 13 fails where the hero form
    // accepts it.
    return static_cast<float>(roll) <= critiPer * 100.0f;
}

bool DamageSystem::RollSnapshot(const IAttr& attr, const RollSource& roll) {
    return IsCritiSnapshotForm(attr.CritiPer, roll());
}

DamageSystem::Blow DamageSystem::HeroStrike(const IAttr& hero, const BuffTotals& totals,
                                            float combo, int armor, const RollSource& roll) {
    const float attackTotal = Find(totals, Attribute::Attack).value_or(0.0f);
    const float critiTotal = Find(totals, Attribute::Criti).value_or(0.0f);
    const float critiDamageTotal = Find(totals, Attribute::CritiDamage).value_or(0.0f);
    // Only the bonus is rounded before armour is taken off, as in GetDamage, so the prediction and
    // the plain strike agree for equal inputs.
    const int atk = hero.Atk + Ceil(attackTotal * static_cast<float>(hero.Atk));
    const float plain = combo * static_cast<float>(atk - armor);
    const bool isCriti = IsCritiHeroForm(hero.CritiPer, critiTotal, roll());
    return Choose(plain, (hero.CritiDamage + critiDamageTotal) * plain, isCriti);
}

DamageSystem::Blow DamageSystem::BulletHit(const IAttr& attr, float farFactor, float combo,
                                           int armor, const RollSource& roll) {
    // No totals are added here, so attr must already hold the buffed values.
    const float plain = farFactor * combo * static_cast<float>(attr.Atk - armor);
    const bool isCriti = RollSnapshot(attr, roll);
    return Choose(plain, plain * attr.CritiDamage, isCriti);
}

int DamageSystem::BlastDamage(const IAttr& attr, float farFactor, float combo, int armor) {
    // The same product as a bullet's plain number, so both agree when the bullet is not critical.
    return Ceil(farFactor * combo * static_cast<float>(attr.Atk - armor));
}

int DamageSystem::FixedDamage(float per, int damage) {
    // A quarter of 10 is 2.5 and comes out as 3.
    return Ceil(per * static_cast<float>(damage));
}

DamageSystem::Blow DamageSystem::MonsterStrike(const IAttr& attr, float combo, int armor,
                                               const RollSource& roll) {
    const float plain = combo * static_cast<float>(attr.Atk - armor);
    const bool isCriti = RollSnapshot(attr, roll);
    return Choose(plain, plain * attr.CritiDamage, isCriti);
}

int DamageSystem::MissileDamage(const IAttr& attr, float combo, int armor, float strength) {
    return Ceil(combo * static_cast<float>(attr.Atk - armor) * attr.CritiDamage * strength);
}

int DamageSystem::WhirlwindDamage(const IAttr& attr, float combo, int armor, float strength,
                                  bool isCriti) {
    const float base = combo * static_cast<float>(attr.Atk - armor);
    if (!isCriti) return Ceil(base * strength);
    // The factors are multiplied in the same order as in MissileDamage, so equal inputs give equal
    // numbers. Reordering them could shift a float result across an integer and change the damage
    // by one.
    return Ceil(base * attr.CritiDamage * strength);
}

float DamageSystem::FarTargetFactor(std::optional<float> extraDamageStrength, Coordinate atkerCell,
                                    Coordinate targetCell) {
    if (!extraDamageStrength) return 1.0f;
    // Diagonal neighbours count as near: from (2,2), the cell (3,3) gives 1, while (2,4) with a
    // strength of 0.5 gives 1.5.
    const bool far =
        std::abs(atkerCell.X - targetCell.X) > 1 || std::abs(atkerCell.Y - targetCell.Y) > 1;
    return far ? *extraDamageStrength + 1.0f : 1.0f;
}

int DamageSystem::BreakArmor(int armor, std::optional<float> breakArmorStrength) {
    if (!breakArmorStrength) return armor;
    const float a = static_cast<float>(armor);
    // Rounding up leaves the target the larger armour: 10 with a strength of 0.25 gives 7.5, so 8.
    return Ceil(a - *breakArmorStrength * a);
}

int DamageSystem::GetArmorOf(const engine::GameObject* target) {
    if (!target) return 0;
    const IArmor* armor = target->GetComponent<IArmor>();
    return armor ? armor->GetArmor() : 0;
}

float DamageSystem::Strength(float initValue, float value, int level) {
    // Level 0 gives initValue alone; 0.5 with a step of 0.25 reaches 1.0 at level 2.
    return initValue + value * static_cast<float>(level);
}

int DamageSystem::Ceil(float value) {
    // NaN must be caught first, because it fails both limit checks below and converting it to int
    // is undefined.
    if (std::isnan(value)) return 0;
    const float up = std::ceil(value);
    // Compare in float: int's max is not a float, but 2^31 is, and it is the first value out.
    constexpr float kLimit = 2147483648.0f;
    if (up >= kLimit) return std::numeric_limits<int>::max();
    // Strictly less, because -2^31 itself fits an int and may go through the cast. Ordinary
    // negatives round toward zero: -2.5 gives -2.
    if (up < -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(up);
}

}  // namespace Tezmo

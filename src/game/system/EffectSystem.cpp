/*
 * Hands out pooled battle effects, one pool per kind, from tables that pair each pool's member
 * with its template path and size. create_pools walks the tables to build the pools, and
 * for_each_pool walks them in the same order to release or list them. A getter passes its member
 * to take, which gives the instance a lifetime, or to take_held, whose instance stays out until
 * the matching Return method calls give_back. Explosions sit apart in a map keyed by colour. Init
 * comes first: before it the members are null and the getters return null.
 */
#include "game/system/EffectSystem.h"

#include <array>

#include "common/CoroutineRunner.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Tezmo {

namespace {

// How long an instance stays out before it goes back to its pool by itself.
constexpr float kEffectLife = 1.0f;
// Used by GetDead alone, half as long again as the common lifetime.
constexpr float kDeadLife = 1.5f;
// Shared by the hero's normal and blast bullets and the first three monster bullets, so a change
// here alters all five.
constexpr float kFastBulletLife = 0.2f;
// For the first catapult bullet alone; the second one uses the slow value below.
constexpr float kCatapultBulletLife = 0.3f;
// Shared by the second catapult bullet, the mission bullet and the fourth monster bullet.
constexpr float kSlowBulletLife = 0.5f;

// Has no member pointer, unlike PoolEntry, because these pools live in the _elementBrokens map and
// are found by colour.
struct ExplosionEntry {
    ColorType color;
    const char* path;
};

// In build order.
constexpr std::array<ExplosionEntry, 5> kExplosions{{
    {ColorType::Blue, "effect/explosion_blue"},
    {ColorType::Red, "effect/explosion_red"},
    {ColorType::Yellow, "effect/explosion_yellow"},
    {ColorType::Green, "effect/explosion_green"},
    {ColorType::Purple, "effect/explosion_purple"},
}};
// Instances per colour, not the number of colours: five pools of 5 make 25 explosions in all. It
// need not follow the length of the table above.
constexpr int kExplosionSize = 5;

}  // namespace

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned span stays valid for callers.
std::span<const EffectSystem::PoolEntry> EffectSystem::pools_before_explosions() {
    // The array length must be changed along with the rows. Too many rows do not compile, but too
    // few do: the rest become entries with a null member pointer, which create_pools would then
    // dereference. Two pools may name the same template, as the normal and XZ hits do with
    // hero_hit_01, and still keep separate instances.
    static const std::array<PoolEntry, 34> kPools{{
        {&EffectSystem::_hold, "effect/hero/charge_01", 1},
        {&EffectSystem::_smoke, "effect/hero/smoke_01", 1},
        {&EffectSystem::_clouds, "effect/clouds", 9},
        {&EffectSystem::_appearMonster, "effect/appear_monster", 4},
        {&EffectSystem::_appearBoss, "effect/appear_boss", 1},
        {&EffectSystem::_linkPoint, "effect/line/line_circle", 2},
        {&EffectSystem::_lineArrow, "effect/line/line_triangle", 2},
        {&EffectSystem::_heroNormalBullet, "effect/hero/hero_bullet_01", 1},
        {&EffectSystem::_heroNormalAtkNormalHit, "effect/hero/hero_hit_01", 1},
        {&EffectSystem::_heroNormalAtkCritiHit, "effect/hero/hero_hit_02", 1},
        {&EffectSystem::_heroCatapultBullet, "effect/hero/hero_bullet_02", 2},
        {&EffectSystem::_heroCatapultBullet2, "effect/hero/hero_bullet_03", 2},
        {&EffectSystem::_heroBlastBullet, "effect/hero/hero_bullet_04", 2},
        {&EffectSystem::_blastBulletHit, "effect/hero/hero_hit_03", 2},
        {&EffectSystem::_heroSpecialXZNormalHit, "effect/hero/hero_hit_01", 1},
        {&EffectSystem::_heroSpecialXZCritiHit, "effect/hero/hero_hit_02", 1},
        {&EffectSystem::_heroMissionBullet, "effect/hero/hero_bullet_05", 2},
        {&EffectSystem::_heroSpecialMissileHit, "effect/hero/hero_hit_04", 2},
        {&EffectSystem::_executionHit, "effect/hero/hero_hit_05", 2},
        {&EffectSystem::_armorHit, "effect/hero/hero_hit_06", 2},
        {&EffectSystem::_getGold, "effect/buff/buff_coin", 1},
        {&EffectSystem::_hpRestore, "effect/buff/buff_hp", 1},
        {&EffectSystem::_attackUp, "effect/buff/buff_attack", 1},
        {&EffectSystem::_armorUp, "effect/buff/buff_armor", 1},
        {&EffectSystem::_critiPerUp, "effect/buff/buff_criticalChange", 1},
        {&EffectSystem::_critiDamageUp, "effect/buff/buff_criticalDamage", 1},
        {&EffectSystem::_monsterLBullect1, "effect/monster/monster_bullet_01", 1},
        {&EffectSystem::_monsterLHit1, "effect/monster/monster_hit_01", 1},
        {&EffectSystem::_monsterLBullect2, "effect/monster/monster_bullet_02", 1},
        {&EffectSystem::_monsterLHit2, "effect/monster/monster_hit_02", 1},
        {&EffectSystem::_monsterLBullect3, "effect/monster/monster_bullet_03", 1},
        {&EffectSystem::_monsterLHit3, "effect/monster/monster_hit_03", 1},
        {&EffectSystem::_monsterLBullect4, "effect/monster/boss_bullet_01", 1},
        {&EffectSystem::_monsterLHit4, "effect/monster/boss_hit_01", 1},
    }};
    return kPools;
}

// Kept apart from the first table so that the explosions can be built between the two; moving a
// row from one to the other changes the order AllPools reports.
std::span<const EffectSystem::PoolEntry> EffectSystem::pools_after_explosions() {
    static const std::array<PoolEntry, 5> kPools{{
        {&EffectSystem::_dead, "effect/dead", 2},
        {&EffectSystem::_dropGold, "effect/fx_coin", 10},
        {&EffectSystem::_selected, "effect/selected", 5},
        {&EffectSystem::_lvUp, "effect/uplv", 1},
        {&EffectSystem::_enemyDead, "effect/fx_EnemyDead", 5},
    }};
    return kPools;
}

// Visits existing pools in build order. It is const and yet passes a non-const GamePool&, since a
// const unique_ptr does not make its pointee const; OnRelease depends on that.
template <class Visit>
void EffectSystem::for_each_pool(Visit&& visit) const {
    // A slot is null until create_pools has run, so a visit before Init finds nothing and calls
    // nothing.
    const auto visit_slot = [&](const PoolEntry& entry) {
        if (const auto& pool = this->*entry.slot) visit(*pool);
    };
    for (const PoolEntry& entry : pools_before_explosions())
        visit_slot(entry);
    // Goes by the table and not by the map, because the map iterates in the order of the ColorType
    // values, which need not be the build order.
    for (const ExplosionEntry& explosion : kExplosions) {
        const auto it = _elementBrokens.find(explosion.color);
        if (it != _elementBrokens.end() && it->second) visit(*it->second);
    }
    for (const PoolEntry& entry : pools_after_explosions())
        visit_slot(entry);
}

// Depends on StartRoutine running the first step at once; a suspension added to create_pools would
// let Init return with some pools still missing.
void EffectSystem::Init() {
    CoroutineRunner::Instance()->StartRoutine(create_pools());
}

// The explosion pools are destroyed here, while the 39 pools held in members are released but stay
// in place until the next create_pools replaces them.
void EffectSystem::OnRelease() {
    for_each_pool([](GamePool& pool) { pool.Release(); });
    _elementBrokens.clear();
}

// Can run again for a later battle: each assignment builds the new pool first and then destroys
// the old one in that slot.
engine::Routine EffectSystem::create_pools() {
    // All in the first step, so every pool exists as soon as Init returns.
    for (const PoolEntry& entry : pools_before_explosions())
        this->*entry.slot = std::make_unique<GamePool>(entry.path, entry.size);
    // Old explosion pools go before the new ones are built, which also drops any colour no longer
    // in the table.
    _elementBrokens.clear();
    for (const ExplosionEntry& explosion : kExplosions)
        _elementBrokens[explosion.color] =
            std::make_unique<GamePool>(explosion.path, kExplosionSize);
    for (const PoolEntry& entry : pools_after_explosions())
        this->*entry.slot = std::make_unique<GamePool>(entry.path, entry.size);
    // Makes this function a coroutine although it never suspends; without a co_return the body
    // would be a plain function that returns no Routine.
    co_return;
}

// The pointers are borrowed. After Init there are 34 + 5 + 5 = 44 of them; those to explosion
// pools end with OnRelease, the others when create_pools next replaces the pools.
std::vector<const GamePool*> EffectSystem::AllPools() const {
    std::vector<const GamePool*> pools;
    for_each_pool([&pools](const GamePool& pool) { pools.push_back(&pool); });
    return pools;
}

// A silent lookup: a missing colour gives null without the warning that GetElementBroken logs.
const GamePool* EffectSystem::ElementBrokenPool(ColorType colorType) const {
    const auto it = _elementBrokens.find(colorType);
    return it == _elementBrokens.end() ? nullptr : it->second.get();
}

// The pool takes the instance back once the lifetime is over, so callers should not keep the
// pointer beyond it. Null means the pool has not been built or had nothing to give.
engine::GameObject* EffectSystem::take(const std::unique_ptr<GamePool>& pool, float lifetime) {
    return pool ? pool->GetObject(lifetime) : nullptr;
}

// No lifetime is passed, so the caller has to hand the instance back through the Return method for
// the same pool.
engine::GameObject* EffectSystem::take_held(const std::unique_ptr<GamePool>& pool) {
    return pool ? pool->GetObject() : nullptr;
}

// Does nothing when the pool was never built. The object is not checked against the pool here, so
// each caller must pair it with the pool it came from.
void EffectSystem::give_back(const std::unique_ptr<GamePool>& pool, engine::GameObject* obj) {
    if (pool) pool->ReturnObject(obj);
}

// Looks up with find, as operator[] would insert an empty entry for an unknown colour.
engine::GameObject* EffectSystem::GetElementBroken(ColorType colorType) {
    const auto it = _elementBrokens.find(colorType);
    if (it == _elementBrokens.end() || !it->second) {
        engine::Log::Warning("EffectSystem: no explosion pool for colour {}", NameOf(colorType));
        return nullptr;
    }
    return it->second->GetObject(kEffectLife);
}

// Held: stays out until ReturnSelected.
engine::GameObject* EffectSystem::GetSelected() {
    return take_held(_selected);
}
void EffectSystem::ReturnSelected(engine::GameObject* obj) {
    give_back(_selected, obj);
}
engine::GameObject* EffectSystem::GetUpLv() {
    return take(_lvUp, kEffectLife);
}
engine::GameObject* EffectSystem::GetDead() {
    return take(_dead, kDeadLife);
}
// Held: stays out until ReturnHold. Its pool has size 1.
engine::GameObject* EffectSystem::GetHold() {
    return take_held(_hold);
}
void EffectSystem::ReturnHold(engine::GameObject* node) {
    give_back(_hold, node);
}
engine::GameObject* EffectSystem::GetSmoke() {
    return take(_smoke, kEffectLife);
}
engine::GameObject* EffectSystem::GetCloud() {
    return take(_clouds, kEffectLife);
}
engine::GameObject* EffectSystem::GetAppearMonster() {
    return take(_appearMonster, kEffectLife);
}
engine::GameObject* EffectSystem::GetAppearBoss() {
    return take(_appearBoss, kEffectLife);
}

engine::GameObject* EffectSystem::GetHeroNormalBullet() {
    return take(_heroNormalBullet, kFastBulletLife);
}
engine::GameObject* EffectSystem::GetHeroNormalAtkNormalHit() {
    return take(_heroNormalAtkNormalHit, kEffectLife);
}
engine::GameObject* EffectSystem::GetHeroNormalAtkCritiHit() {
    return take(_heroNormalAtkCritiHit, kEffectLife);
}
engine::GameObject* EffectSystem::GetHeroCatapultBullet() {
    return take(_heroCatapultBullet, kCatapultBulletLife);
}
engine::GameObject* EffectSystem::GetHeroCatapultBullet2() {
    return take(_heroCatapultBullet2, kSlowBulletLife);
}
engine::GameObject* EffectSystem::GetHeroBlastBullet() {
    return take(_heroBlastBullet, kFastBulletLife);
}
engine::GameObject* EffectSystem::GetHeroBlastBulletHit() {
    return take(_blastBulletHit, kEffectLife);
}
// Shows the same template as the normal attack's hit, but from its own pool, so the two do not
// draw on each other's instances.
engine::GameObject* EffectSystem::GetSpecialXZNormalHit() {
    return take(_heroSpecialXZNormalHit, kEffectLife);
}
engine::GameObject* EffectSystem::GetSpecialXZCritiHit() {
    return take(_heroSpecialXZCritiHit, kEffectLife);
}
engine::GameObject* EffectSystem::GetHeroMissionBullect() {
    return take(_heroMissionBullet, kSlowBulletLife);
}
engine::GameObject* EffectSystem::GetSpecialMissileHit() {
    return take(_heroSpecialMissileHit, kEffectLife);
}
engine::GameObject* EffectSystem::GetExecutionHit() {
    return take(_executionHit, kEffectLife);
}
engine::GameObject* EffectSystem::GetArmorHit() {
    return take(_armorHit, kEffectLife);
}
// Draws the buff_coin effect; the fx_coin one comes from GetDrodGold.
engine::GameObject* EffectSystem::GetGetGold() {
    return take(_getGold, kEffectLife);
}
engine::GameObject* EffectSystem::GetHpRestore() {
    return take(_hpRestore, kEffectLife);
}
engine::GameObject* EffectSystem::GetAttackUp() {
    return take(_attackUp, kEffectLife);
}
engine::GameObject* EffectSystem::GetArmorUp() {
    return take(_armorUp, kEffectLife);
}
engine::GameObject* EffectSystem::GetCritiPerUp() {
    return take(_critiPerUp, kEffectLife);
}
engine::GameObject* EffectSystem::GetCritiDamageUp() {
    return take(_critiDamageUp, kEffectLife);
}

engine::GameObject* EffectSystem::GetMonsterLBullect1() {
    return take(_monsterLBullect1, kFastBulletLife);
}
engine::GameObject* EffectSystem::GetMonsterLHit1() {
    return take(_monsterLHit1, kEffectLife);
}
engine::GameObject* EffectSystem::GetMonsterLBullect2() {
    return take(_monsterLBullect2, kFastBulletLife);
}
engine::GameObject* EffectSystem::GetMonsterLHit2() {
    return take(_monsterLHit2, kEffectLife);
}
engine::GameObject* EffectSystem::GetMonsterLBullect3() {
    return take(_monsterLBullect3, kFastBulletLife);
}
engine::GameObject* EffectSystem::GetMonsterLHit3() {
    return take(_monsterLHit3, kEffectLife);
}
// Stays out for 0.5 where the other three monster bullets get 0.2.
engine::GameObject* EffectSystem::GetMonsterLBullect4() {
    return take(_monsterLBullect4, kSlowBulletLife);
}
engine::GameObject* EffectSystem::GetMonsterLHit4() {
    return take(_monsterLHit4, kEffectLife);
}

// Serves the _dropGold pool, the largest one with 10 instances.
engine::GameObject* EffectSystem::GetDrodGold() {
    return take(_dropGold, kEffectLife);
}
// Held: drawn from _linkPoint and handed back through ReturnPoint.
engine::GameObject* EffectSystem::GetLinePoint() {
    return take_held(_linkPoint);
}
void EffectSystem::ReturnPoint(engine::GameObject* node) {
    give_back(_linkPoint, node);
}
// Held: handed back through ReturnArrow, not ReturnPoint, which feeds another pool.
engine::GameObject* EffectSystem::GetLineArrow() {
    return take_held(_lineArrow);
}
void EffectSystem::ReturnArrow(engine::GameObject* node) {
    give_back(_lineArrow, node);
}
engine::GameObject* EffectSystem::GetEnemyDead() {
    return take(_enemyDead, kEffectLife);
}

}  // namespace Tezmo

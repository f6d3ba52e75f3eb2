#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "common/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/GameEnums.h"
#include "third/GamePool.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// One pool per kind of battle effect. Effects with a lifetime go back to their pool by
// themselves; the held ones (selection mark, hold ring, link dots and arrows) are handed
// back by the caller. Built anew at every battle start, released when the battle ends.
class EffectSystem : public Singleton<EffectSystem> {
    friend class Singleton<EffectSystem>;

public:
    // Builds every pool (each holds one idle instance when this returns and fills up one
    // instance per frame).
    void Init() override;
    // Destroys the idle instances of every pool and forgets the explosion pools.
    void OnRelease() override;

    // Null, and a warning, for a colour without an explosion pool.
    engine::GameObject* GetElementBroken(ColorType colorType);
    engine::GameObject* GetSelected();
    void ReturnSelected(engine::GameObject* obj);
    engine::GameObject* GetUpLv();
    engine::GameObject* GetDead();
    engine::GameObject* GetHold();
    void ReturnHold(engine::GameObject* node);
    engine::GameObject* GetSmoke();
    engine::GameObject* GetCloud();
    engine::GameObject* GetAppearMonster();
    engine::GameObject* GetAppearBoss();
    engine::GameObject* GetHeroNormalBullet();
    engine::GameObject* GetHeroNormalAtkNormalHit();
    engine::GameObject* GetHeroNormalAtkCritiHit();
    engine::GameObject* GetHeroCatapultBullet();
    engine::GameObject* GetHeroCatapultBullet2();
    engine::GameObject* GetHeroBlastBullet();
    engine::GameObject* GetHeroBlastBulletHit();
    engine::GameObject* GetSpecialXZNormalHit();
    engine::GameObject* GetSpecialXZCritiHit();
    engine::GameObject* GetHeroMissionBullect();
    engine::GameObject* GetSpecialMissileHit();
    engine::GameObject* GetExecutionHit();
    engine::GameObject* GetArmorHit();
    engine::GameObject* GetGetGold();
    engine::GameObject* GetHpRestore();
    engine::GameObject* GetAttackUp();
    engine::GameObject* GetArmorUp();
    engine::GameObject* GetCritiPerUp();
    engine::GameObject* GetCritiDamageUp();
    engine::GameObject* GetMonsterLBullect1();
    engine::GameObject* GetMonsterLHit1();
    engine::GameObject* GetMonsterLBullect2();
    engine::GameObject* GetMonsterLHit2();
    engine::GameObject* GetMonsterLBullect3();
    engine::GameObject* GetMonsterLHit3();
    engine::GameObject* GetMonsterLBullect4();
    engine::GameObject* GetMonsterLHit4();
    engine::GameObject* GetDrodGold();
    engine::GameObject* GetLinePoint();
    void ReturnPoint(engine::GameObject* node);
    engine::GameObject* GetLineArrow();
    void ReturnArrow(engine::GameObject* node);
    engine::GameObject* GetEnemyDead();

    // Every pool in the order Init builds them (explosions in their colour order), for
    // tests and tools; empty before Init.
    std::vector<const GamePool*> AllPools() const;
    const GamePool* ElementBrokenPool(ColorType colorType) const;

private:
    // A pool of the table: where it is kept, its template and its pre-filled size.
    struct PoolEntry {
        std::unique_ptr<GamePool> EffectSystem::*slot;
        const char* path;
        int size;
    };

    EffectSystem() = default;

    // The pools built before the explosions and after them, each in build order.
    static std::span<const PoolEntry> pools_before_explosions();
    static std::span<const PoolEntry> pools_after_explosions();
    template <class Visit>
    void for_each_pool(Visit&& visit) const;

    engine::Routine create_pools();
    static engine::GameObject* take(const std::unique_ptr<GamePool>& pool, float lifetime);
    static engine::GameObject* take_held(const std::unique_ptr<GamePool>& pool);
    static void give_back(const std::unique_ptr<GamePool>& pool, engine::GameObject* obj);

    std::map<ColorType, std::unique_ptr<GamePool>> _elementBrokens;
    std::unique_ptr<GamePool> _selected;
    std::unique_ptr<GamePool> _lvUp;
    std::unique_ptr<GamePool> _dead;
    std::unique_ptr<GamePool> _hold;
    std::unique_ptr<GamePool> _smoke;
    std::unique_ptr<GamePool> _clouds;
    std::unique_ptr<GamePool> _appearMonster;
    std::unique_ptr<GamePool> _appearBoss;
    std::unique_ptr<GamePool> _heroNormalBullet;
    std::unique_ptr<GamePool> _heroNormalAtkNormalHit;
    std::unique_ptr<GamePool> _heroNormalAtkCritiHit;
    std::unique_ptr<GamePool> _heroCatapultBullet;
    std::unique_ptr<GamePool> _heroCatapultBullet2;
    std::unique_ptr<GamePool> _heroBlastBullet;
    std::unique_ptr<GamePool> _blastBulletHit;
    std::unique_ptr<GamePool> _heroSpecialXZNormalHit;
    std::unique_ptr<GamePool> _heroSpecialXZCritiHit;
    std::unique_ptr<GamePool> _heroMissionBullet;
    std::unique_ptr<GamePool> _heroSpecialMissileHit;
    std::unique_ptr<GamePool> _executionHit;
    std::unique_ptr<GamePool> _armorHit;
    std::unique_ptr<GamePool> _getGold;
    std::unique_ptr<GamePool> _hpRestore;
    std::unique_ptr<GamePool> _attackUp;
    std::unique_ptr<GamePool> _armorUp;
    std::unique_ptr<GamePool> _critiPerUp;
    std::unique_ptr<GamePool> _critiDamageUp;
    std::unique_ptr<GamePool> _monsterLBullect1;
    std::unique_ptr<GamePool> _monsterLHit1;
    std::unique_ptr<GamePool> _monsterLBullect2;
    std::unique_ptr<GamePool> _monsterLHit2;
    std::unique_ptr<GamePool> _monsterLBullect3;
    std::unique_ptr<GamePool> _monsterLHit3;
    std::unique_ptr<GamePool> _monsterLBullect4;
    std::unique_ptr<GamePool> _monsterLHit4;
    std::unique_ptr<GamePool> _dropGold;
    std::unique_ptr<GamePool> _linkPoint;
    std::unique_ptr<GamePool> _lineArrow;
    std::unique_ptr<GamePool> _enemyDead;
};

}  // namespace Tezmo

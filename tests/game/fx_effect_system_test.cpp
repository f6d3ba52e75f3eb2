/*
 * Runs EffectSystem against tables of what it should build: the pools in build order, the effects
 * that return by themselves after a lifetime, and those the caller hands back. Init gives each
 * pool one idle instance and later frames add the rest, so most tests go through InitAndFill
 * before taking anything. An effect's way is then checked from idle under its pool's container, to
 * active, and back to idle. The remaining tests cover calls before Init, after OnRelease and after
 * a second Init.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "fx_presentation_fixture.h"
#include "game/system/EffectSystem.h"
#include "third/AutoRecover.h"
#include "third/GamePool.h"

namespace Tezmo::presentationtest {
namespace {

using Getter = engine::GameObject* (EffectSystem::*)();
using Returner = void (EffectSystem::*)(engine::GameObject*);

// Every pool as Init builds them: its template's root name and its pre-filled size.
struct PoolCase {
    // Compared with the name of the pool's container, and not unique: hero_hit_01 and hero_hit_02
    // each stand for two separate pools.
    std::string name;
    size_t size;
};

// Matched to AllPools() by index, so a pool added to or moved in Init needs the same change at the
// same place here. The repeated names rule out a lookup by name.
const std::vector<PoolCase> kPoolsInBuildOrder = {
    {"charge_01", 1},
    {"smoke_01", 1},
    {"clouds", 9},
    {"appear_monster", 4},
    {"appear_boss", 1},
    {"line_circle", 2},
    {"line_triangle", 2},
    {"hero_bullet_01", 1},
    {"hero_hit_01", 1},
    {"hero_hit_02", 1},
    {"hero_bullet_02", 2},
    {"hero_bullet_03", 2},
    {"hero_bullet_04", 2},
    {"hero_hit_03", 2},
    {"hero_hit_01", 1},
    {"hero_hit_02", 1},
    {"hero_bullet_05", 2},
    {"hero_hit_04", 2},
    {"hero_hit_05", 2},
    {"hero_hit_06", 2},
    {"buff_coin", 1},
    {"buff_hp", 1},
    {"buff_attack", 1},
    {"buff_armor", 1},
    {"buff_criticalChange", 1},
    {"buff_criticalDamage", 1},
    {"monster_bullet_01", 1},
    {"monster_hit_01", 1},
    {"monster_bullet_02", 1},
    {"monster_hit_02", 1},
    {"monster_bullet_03", 1},
    {"monster_hit_03", 1},
    {"boss_bullet_01", 1},
    {"boss_hit_01", 1},
    {"explosion_blue", 5},
    {"explosion_red", 5},
    {"explosion_yellow", 5},
    {"explosion_green", 5},
    {"explosion_purple", 5},
    {"dead", 2},
    {"fx_coin", 10},
    {"selected", 5},
    {"uplv", 1},
    {"fx_EnemyDead", 5},
};

struct TimedCase {
    const char* name;
    Getter get;
    // Seconds from the getter call until the instance is back in its pool.
    float lifetime;
};

const std::vector<TimedCase> kTimedEffects = {
    {"GetUpLv", &EffectSystem::GetUpLv, 1.0f},
    {"GetDead", &EffectSystem::GetDead, 1.5f},
    {"GetSmoke", &EffectSystem::GetSmoke, 1.0f},
    {"GetCloud", &EffectSystem::GetCloud, 1.0f},
    {"GetAppearMonster", &EffectSystem::GetAppearMonster, 1.0f},
    {"GetAppearBoss", &EffectSystem::GetAppearBoss, 1.0f},
    {"GetHeroNormalBullet", &EffectSystem::GetHeroNormalBullet, 0.2f},
    {"GetHeroNormalAtkNormalHit", &EffectSystem::GetHeroNormalAtkNormalHit, 1.0f},
    {"GetHeroNormalAtkCritiHit", &EffectSystem::GetHeroNormalAtkCritiHit, 1.0f},
    {"GetHeroCatapultBullet", &EffectSystem::GetHeroCatapultBullet, 0.3f},
    {"GetHeroCatapultBullet2", &EffectSystem::GetHeroCatapultBullet2, 0.5f},
    {"GetHeroBlastBullet", &EffectSystem::GetHeroBlastBullet, 0.2f},
    {"GetHeroBlastBulletHit", &EffectSystem::GetHeroBlastBulletHit, 1.0f},
    {"GetSpecialXZNormalHit", &EffectSystem::GetSpecialXZNormalHit, 1.0f},
    {"GetSpecialXZCritiHit", &EffectSystem::GetSpecialXZCritiHit, 1.0f},
    {"GetHeroMissionBullect", &EffectSystem::GetHeroMissionBullect, 0.5f},
    {"GetSpecialMissileHit", &EffectSystem::GetSpecialMissileHit, 1.0f},
    {"GetExecutionHit", &EffectSystem::GetExecutionHit, 1.0f},
    {"GetArmorHit", &EffectSystem::GetArmorHit, 1.0f},
    {"GetGetGold", &EffectSystem::GetGetGold, 1.0f},
    {"GetHpRestore", &EffectSystem::GetHpRestore, 1.0f},
    {"GetAttackUp", &EffectSystem::GetAttackUp, 1.0f},
    {"GetArmorUp", &EffectSystem::GetArmorUp, 1.0f},
    {"GetCritiPerUp", &EffectSystem::GetCritiPerUp, 1.0f},
    {"GetCritiDamageUp", &EffectSystem::GetCritiDamageUp, 1.0f},
    {"GetMonsterLBullect1", &EffectSystem::GetMonsterLBullect1, 0.2f},
    {"GetMonsterLHit1", &EffectSystem::GetMonsterLHit1, 1.0f},
    {"GetMonsterLBullect2", &EffectSystem::GetMonsterLBullect2, 0.2f},
    {"GetMonsterLHit2", &EffectSystem::GetMonsterLHit2, 1.0f},
    {"GetMonsterLBullect3", &EffectSystem::GetMonsterLBullect3, 0.2f},
    {"GetMonsterLHit3", &EffectSystem::GetMonsterLHit3, 1.0f},
    {"GetMonsterLBullect4", &EffectSystem::GetMonsterLBullect4, 0.5f},
    {"GetMonsterLHit4", &EffectSystem::GetMonsterLHit4, 1.0f},
    {"GetDrodGold", &EffectSystem::GetDrodGold, 1.0f},
    {"GetEnemyDead", &EffectSystem::GetEnemyDead, 1.0f},
};

// These effects have no lifetime. The getter and the return method must belong to the same pool,
// or the instance would end up under the wrong container.
struct HeldCase {
    const char* name;
    Getter get;
    Returner giveBack;
};

const std::vector<HeldCase> kHeldEffects = {
    {"Selected", &EffectSystem::GetSelected, &EffectSystem::ReturnSelected},
    {"Hold", &EffectSystem::GetHold, &EffectSystem::ReturnHold},
    {"Point", &EffectSystem::GetLinePoint, &EffectSystem::ReturnPoint},
    {"Arrow", &EffectSystem::GetLineArrow, &EffectSystem::ReturnArrow},
};

// The three signs of a returned instance: it exists, is inactive, and hangs under its pool's
// container again. The parent matters because callers may have moved it elsewhere while it was
// out.
bool IsIdleIn(engine::GameObject* obj, engine::GameObject* container) {
    return obj && !obj->activeSelf() && obj->parent() == container;
}

class EffectSystemTest : public PresentationTest {
protected:
    static EffectSystem& Effects() { return EffectSystem::Instance(); }
    // Init, then frames until every pool is full.
    void InitAndFill() {
        Effects().Init();
        // Ten frames are enough because the largest pool, fx_coin, holds 10 and grows by one a
        // frame from the first instance Init makes.
        Frames(10);
    }
};

TEST_F(EffectSystemTest, EveryPoolHoldsOneIdleInstanceAtOnceAndFillsUpOnePerFrame) {
    // Opened before Init so that it catches what is logged while the pools are built.
    engine::LogCapture log;
    Effects().Init();
    const std::vector<const GamePool*> pools = Effects().AllPools();
    // Has to stop the test on a mismatch, since the loops below use one index for both lists.
    ASSERT_EQ(pools.size(), kPoolsInBuildOrder.size());
    // Every template, component and texture the pools name exists.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    for (size_t frame = 1; frame <= 10; ++frame) {
        for (size_t i = 0; i < pools.size(); ++i) {
            SCOPED_TRACE(kPoolsInBuildOrder[i].name);
            // In the first pass each pool holds 1. A pool of 9 such as clouds reaches 9 in the
            // ninth pass and must still hold 9 in the tenth, while a pool of 1 never grows. So
            // both the pace and the upper limit are checked.
            EXPECT_EQ(pools[i]->IdleCount(), std::min(frame, kPoolsInBuildOrder[i].size));
        }
        Frame();
    }
    for (size_t i = 0; i < pools.size(); ++i) {
        SCOPED_TRACE(kPoolsInBuildOrder[i].name);
        EXPECT_EQ(pools[i]->Container()->name(), kPoolsInBuildOrder[i].name);
        // Nothing has been taken out, so the container's children are exactly the filled pool.
        EXPECT_EQ(pools[i]->Container()->childCount(), kPoolsInBuildOrder[i].size);
    }
}

TEST_F(EffectSystemTest, EveryEffectTemplateDrawsSomething) {
    InitAndFill();
    for (const GamePool* pool : Effects().AllPools()) {
        SCOPED_TRACE(pool->Container()->name());
        // No pool is smaller than 1, so a first child exists. It is idle and therefore inactive,
        // which is why the renderer search passes true.
        engine::GameObject* instance = pool->Container()->child(0);
        EXPECT_FALSE(instance->GetComponentsInChildren<engine::Renderer>(true).empty());
    }
}

TEST_F(EffectSystemTest, TimedEffectsGoBackInTheFrameTheirLifetimeHasPassed) {
    InitAndFill();
    for (const TimedCase& effect : kTimedEffects) {
        SCOPED_TRACE(effect.name);
        engine::GameObject* obj = (Effects().*effect.get)();
        ASSERT_NE(obj, nullptr);
        // A timed effect stays under its container while active, so its parent right after the
        // getter call is the place it must return to.
        engine::GameObject* container = obj->parent();
        EXPECT_TRUE(obj->activeSelf());
        ASSERT_NE(obj->GetComponent<AutoRecover>(), nullptr);

        // Stops one frame short of the lifetime, where the effect must still be active; the single
        // frame after that has to bring it back. An early return and a late one both fail.
        Frames(FramesUntil(effect.lifetime) - 1);
        EXPECT_TRUE(obj->activeSelf());
        Frame();
        EXPECT_TRUE(IsIdleIn(obj, container));
    }
}

TEST_F(EffectSystemTest, HeldEffectsStayOutUntilHandedBack) {
    InitAndFill();
    for (const HeldCase& effect : kHeldEffects) {
        SCOPED_TRACE(effect.name);
        engine::GameObject* obj = (Effects().*effect.get)();
        ASSERT_NE(obj, nullptr);
        // Read before the move to the cell below, after which parent() no longer leads to the
        // pool.
        engine::GameObject* container = obj->parent();
        engine::GameObject* cell = engine::GameObject::Create("cell");
        obj->SetParent(cell);

        // Twice the longest lifetime in the timed table, 1.5 seconds, so an effect that recovered
        // by itself would be back by now.
        RunFor(3.0f);
        EXPECT_TRUE(obj->activeSelf());
        EXPECT_EQ(obj->parent(), cell);

        (Effects().*effect.giveBack)(obj);
        EXPECT_TRUE(IsIdleIn(obj, container));
        // A returned instance also sits at its container's origin, so the next user does not
        // inherit a position.
        EXPECT_EQ(obj->transform().localPosition(), engine::Vector3::zero());
    }
}

TEST_F(EffectSystemTest, ThreeExplosionsInOneFrameAreThreeInstancesIdleAgainOneSecondLater) {
    InitAndFill();
    const GamePool* red = Effects().ElementBrokenPool(ColorType::Red);
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(red->IdleCount(), 5u);

    // The set drops duplicates, so three entries mean three different instances. A null would
    // count as an entry too, hence the separate check for it.
    std::set<engine::GameObject*> taken;
    for (int i = 0; i < 3; ++i)
        taken.insert(Effects().GetElementBroken(ColorType::Red));
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_FALSE(taken.contains(nullptr));
    // Three of the five are out. The pool serves calls in the same frame from its idle stock.
    EXPECT_EQ(red->IdleCount(), 2u);
    for (engine::GameObject* obj : taken) {
        EXPECT_TRUE(obj->activeSelf());
        // The instance has been idle before, so being active is not enough: its burst must also be
        // playing when it is handed out.
        auto* burst = obj->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->isPlaying());
    }

    RunFor(1.0f);
    EXPECT_EQ(red->IdleCount(), 5u);
    for (engine::GameObject* obj : taken)
        EXPECT_TRUE(IsIdleIn(obj, red->Container()));
}

TEST_F(EffectSystemTest, EachColourHasItsOwnExplosion) {
    InitAndFill();
    const std::vector<std::pair<ColorType, std::string>> colours = {
        {ColorType::Red, "explosion_red"},       {ColorType::Yellow, "explosion_yellow"},
        {ColorType::Blue, "explosion_blue"},     {ColorType::Green, "explosion_green"},
        {ColorType::Purple, "explosion_purple"},
    };
    for (const auto& [colour, name] : colours) {
        SCOPED_TRACE(name);
        engine::GameObject* obj = Effects().GetElementBroken(colour);
        ASSERT_NE(obj, nullptr);
        // The container carries the template's name, so the parent tells which colour's pool the
        // instance came from.
        EXPECT_EQ(obj->parent()->name(), name);
    }
}

TEST_F(EffectSystemTest, AColourWithoutAnExplosionPoolGivesNothingAndALog) {
    {
        // Limited to this block, so the warning from before Init cannot satisfy the check after
        // it.
        engine::LogCapture log;
        EXPECT_EQ(Effects().GetElementBroken(ColorType::Red), nullptr);  // before Init
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no explosion pool for colour Red"));
    }
    InitAndFill();
    engine::LogCapture log;
    // None has no pool even after Init, so this is the same answer for a different reason.
    EXPECT_EQ(Effects().GetElementBroken(ColorType::None), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no explosion pool for colour None"));
}

TEST_F(EffectSystemTest, GettersBeforeInitGiveNothing) {
    EXPECT_EQ(Effects().GetSelected(), nullptr);
    EXPECT_EQ(Effects().GetDead(), nullptr);
    // There is no result to check; the call only has to return when there is no pool and no
    // object.
    Effects().ReturnHold(nullptr);
    EXPECT_TRUE(Effects().AllPools().empty());
}

TEST_F(EffectSystemTest, ReleaseDestroysIdleInstancesKeepsTakenOnesAndForgetsExplosions) {
    InitAndFill();
    // Left under its pool's container, so what saves it from the release is being taken, not
    // having another parent.
    engine::GameObject* selected = Effects().GetSelected();
    const engine::Ref<engine::GameObject> taken(selected);
    // The first pool is charge_01 with a single instance, and nothing has been taken from it, so
    // this child is idle.
    const engine::Ref<engine::GameObject> idle(Effects().AllPools().front()->Container()->child(0));

    Effects().OnRelease();
    // Destruction is checked after a frame has passed, when the idle instance must be gone and the
    // taken one still there.
    Frame();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(taken);
    EXPECT_EQ(Effects().ElementBrokenPool(ColorType::Red), nullptr);
    for (const GamePool* pool : Effects().AllPools())
        EXPECT_EQ(pool->IdleCount(), 0u);

    engine::LogCapture log;
    EXPECT_EQ(Effects().GetElementBroken(ColorType::Blue), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no explosion pool"));
}

TEST_F(EffectSystemTest, ASecondInitBuildsNewPools) {
    InitAndFill();
    Effects().OnRelease();
    Effects().Init();
    const GamePool* second = Effects().ElementBrokenPool(ColorType::Green);
    ASSERT_NE(second, nullptr);
    // The full green pool held 5, so a count of 1 shows a newly built pool that has only its first
    // instance. That one can be taken at once, without waiting for the pool to fill.
    EXPECT_EQ(second->IdleCount(), 1u);
    EXPECT_NE(Effects().GetElementBroken(ColorType::Green), nullptr);
}

}  // namespace
}  // namespace Tezmo::presentationtest

/*
 * Checks that the actor templates named by the monster and hero tables can be built and carry the
 * parts the game code looks up on them. Each test reads a record, builds its prefab through Build,
 * runs the checks shared by both kinds of actor, and then adds those of its own kind. The table
 * managers, the resource manager and the template cache are singletons that outlive a test, so the
 * fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/HeroDataManager.h"
#include "config/MonsterDataManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderComponents.h"
#include "game/BoardComponents.h"
#include "game/role/ActorComponents.h"
#include "game/role/ManBody.h"
#include "game/role/Monster.h"
#include "game/role/SuperMan.h"
#include "game/role/Weapon/Firepower.h"
#include "game/role/Weapon/Fist.h"
#include "game/role/Weapon/Flamethrower.h"
#include "game/sub/AnimationListener.h"
#include "game/sub/DamageWidget.h"
#include "game/sub/FocusComponents.h"
#include "game/sub/Locator.h"
#include "game/sub/TagSub.h"
#include "manager/PresentationComponents.h"
#include "third/LanguageComponents.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"

namespace Tezmo::ActorTesting {
namespace {

using Framework::Scripts::Table::Data::HeroDataManager;
using Framework::Scripts::Table::Data::MonsterDataManager;

class ActorTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        // The registrations come before the first Build, as the templates are made of components
        // from these different modules.
        engine::RegisterRenderComponents();
        engine::RegisterAnimComponents();
        engine::RegisterAudioComponents();
        RegisterResourceComponents();
        RegisterPresentationComponents();
        RegisterLanguageComponents();
        RegisterBoardComponents();
        RegisterFocusComponents();
        RegisterActorComponents();
        // Dropping the instances makes the next use start from new ones, not from tables left by
        // an earlier test in the same process.
        MonsterDataManager::DestroyInstance();
        HeroDataManager::DestroyInstance();
    }
    void TearDown() override {
        // The engine goes first, while the resources and the template cache its objects were built
        // from still exist.
        _engine.reset();
        ResourcesManager::Instance().OnRelease();
        engine::Templates::Instance().ClearCache();
        MonsterDataManager::DestroyInstance();
        HeroDataManager::DestroyInstance();
    }

    // Gives nullptr when the prefab can't be loaded, which the tests report under the record's
    // name. The built object belongs to the running engine's scene unless the test destroys it
    // sooner.
    static engine::GameObject* Build(const std::string& prefab) {
        auto doc = ResourcesManager::Instance().LoadPrefab("role/" + prefab);
        return doc ? engine::Templates::Instance().Instantiate(doc, *doc, nullptr) : nullptr;
    }

    // What every actor template carries: the model under "root" with its animator and event
    // listener, the four body points, the board flags, a locator and the damage queue.
    static void ExpectActorParts(const engine::GameObject& node, const std::string& prefab) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its own
        // checks.
        const engine::GameObject* root = node.FindChild(Man::kRootName);
        ASSERT_NE(root, nullptr) << prefab;
        const auto* animator = root->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << prefab;
        EXPECT_NE(animator->controller(), nullptr) << prefab;
        // The textures must come from the folder named after the prefab itself, which catches a
        // template copied from another actor with its old prefix.
        EXPECT_EQ(animator->texturePrefix(), "role/" + prefab);
        EXPECT_NE(root->GetComponent<AnimationListener>(), nullptr) << prefab;
        EXPECT_NE(root->FindChild(Man::kModelName), nullptr) << prefab;
        const auto* body = node.GetComponent<ManBody>();
        ASSERT_NE(body, nullptr) << prefab;
        EXPECT_NE(body->Top(), nullptr) << prefab;
        EXPECT_NE(body->Body(), nullptr) << prefab;
        EXPECT_NE(body->LShoot(), nullptr) << prefab;
        EXPECT_NE(body->RShoot(), nullptr) << prefab;
        EXPECT_NE(node.GetComponent<TagSub>(), nullptr) << prefab;
        // An actor blocks its cell, so its template must not be marked as walkable.
        EXPECT_FALSE(node.GetComponent<TagSub>()->IsWalkAble()) << prefab;
        EXPECT_NE(node.GetComponent<Locator>(), nullptr) << prefab;
        EXPECT_NE(node.GetComponent<DamageWidget>(), nullptr) << prefab;
    }

private:
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(ActorTemplates, EveryMonsterRecordNamesATemplateWithItsWeapon) {
    const auto& monsters = MonsterDataManager::Instance().GetAllItem();
    // With an empty table the loop would check nothing and the test would still pass.
    ASSERT_FALSE(monsters.empty());
    for (const auto& record : monsters) {
        engine::GameObject* node = Build(record.Prefab);
        ASSERT_NE(node, nullptr) << record.Prefab;
        ExpectActorParts(*node, record.Prefab);
        EXPECT_NE(node->GetComponent<Monster>(), nullptr) << record.Prefab;
        const IWeapon* weapon = node->GetComponent<IWeapon>();
        ASSERT_NE(weapon, nullptr) << record.Prefab;
        // Type is asked before AmmoOf, so a record of type 1 that also has ammo is still expected
        // to carry a Firepower. What fits neither case falls to Fist.
        if (record.Type == 1) {
            EXPECT_NE(dynamic_cast<const Firepower*>(weapon), nullptr) << record.Prefab;
        } else if (Flamethrower::AmmoOf(record.Id)) {
            EXPECT_NE(dynamic_cast<const Flamethrower*>(weapon), nullptr) << record.Prefab;
        } else {
            EXPECT_NE(dynamic_cast<const Fist*>(weapon), nullptr) << record.Prefab;
        }
        // Each actor goes before the next is built, so they do not pile up in the scene.
        engine::GameObject::DestroyImmediate(node);
    }
}

TEST_F(ActorTemplates, TheHeroRecordNamesTheHeroTemplate) {
    const auto* hero = HeroDataManager::Instance().GetItem(101);
    ASSERT_NE(hero, nullptr);
    engine::GameObject* node = Build(hero->Prefab);
    ASSERT_NE(node, nullptr);
    ExpectActorParts(*node, hero->Prefab);
    const auto* man = node->GetComponent<SuperMan>();
    ASSERT_NE(man, nullptr);
    ASSERT_NE(man->StabNode(), nullptr);
    // The stab node starts switched off, so it isn't showing before something turns it on.
    EXPECT_FALSE(man->StabNode()->activeSelf());
    // Unlike the monsters, the hero template must hold no IWeapon.
    EXPECT_EQ(node->GetComponent<IWeapon>(), nullptr);
}

}  // namespace
}  // namespace Tezmo::ActorTesting

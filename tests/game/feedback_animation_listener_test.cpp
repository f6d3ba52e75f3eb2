#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/sub/AnimationListener.h"
#include "game/sub/IAnimationAttack.h"
#include "kit/TestConstants.h"
#include "third/EventManager.h"

namespace Tezmo {
namespace {

using kit::kDelta;

// Stands in for the actor on the model's parent node.
class FakeActor : public engine::Component, public IAnimationAttack {
public:
    void AnimationAttackTrigger() override { ++strikes; }
    int strikes = 0;
};

class AnimationListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event manager is shared by the whole process, so listeners left from an earlier test
        // must go before new ones are added.
        EventManager::Instance().Clear();
        _engine = std::make_unique<engine::Engine>();
        for (const char* name :
             {MessageType::SKILL_NORMALATK_ATK, MessageType::SKILL_WHIRLWIND_ATK,
              MessageType::SKILL_MISSILE_ATK, MessageType::LOCAL_NOTICE_CONTINUE}) {
            // The lambda runs long after this loop has ended, so it holds its own copy of the
            // name.
            const std::string message = name;
            EventManager::Instance().AddListener(
                message, MessageEvent([this, message](const MessageData& data) {
                    EXPECT_TRUE(data.empty());
                    ++received[message];
                }));
        }
    }
    void TearDown() override {
        _engine.reset();
        // The listeners capture this fixture, so they must not outlive it.
        EventManager::Instance().Clear();
    }

    // The end is set a microsecond early so that rounding in the summed frame times doesn't cost
    // an extra frame: 0.1 s takes six frames of 1/60 s.
    void RunFor(double seconds) {
        const double end = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < end)
            _engine->Frame(kDelta);
    }
    // An actor object with its model node below: animator and listener on the model.
    engine::Animator* MakeActor(const char* controller, FakeActor** actor = nullptr) {
        engine::GameObject* body = engine::GameObject::Create("actor");
        auto* fake = body->AddComponent<FakeActor>();
        if (actor) *actor = fake;
        engine::GameObject* model = engine::GameObject::Create("model", body);
        model->AddComponent<AnimationListener>();
        auto* animator = model->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator->SetController(controller));
        return animator;
    }

    std::unique_ptr<engine::Engine> _engine;
    std::map<std::string, int> received;
};

TEST_F(AnimationListenerTest, EachHeroSkillClipRaisesItsMessageExactlyOnce) {
    const struct {
        const char* trigger;
        const char* message;
    } cases[] = {{"normalAttack", MessageType::SKILL_NORMALATK_ATK},
                 {"specialAttack01", MessageType::SKILL_WHIRLWIND_ATK},
                 {"specialAttack02", MessageType::SKILL_MISSILE_ATK}};
    for (const auto& c : cases) {
        // Counts start afresh for each skill, so the total below belongs to one clip alone.
        received.clear();
        engine::Animator* hero = MakeActor("hero");
        RunFor(0.1);
        hero->SetTrigger(c.trigger);
        RunFor(3.0);
        // Indexing a missing name adds it with 0, so a message that never came fails the check and
        // leaves the total unchanged.
        EXPECT_EQ(received[c.message], 1) << c.trigger;
        int total = 0;
        for (const auto& [name, count] : received)
            total += count;
        EXPECT_EQ(total, 1) << c.trigger << " raises nothing else";
        // Without this, the earlier heroes would stay in the scene and could still raise messages
        // in later rounds.
        engine::GameObject::DestroyImmediate(hero->gameObject().parent());
    }
}

TEST_F(AnimationListenerTest, AttackSendsTheNamedMessageWithAnEmptyPayload) {
    auto* listener = engine::GameObject::Create("model")->AddComponent<AnimationListener>();
    listener->Attack(MessageType::LOCAL_NOTICE_CONTINUE);
    EXPECT_EQ(received[MessageType::LOCAL_NOTICE_CONTINUE], 1);
    // The event's first string picks the method and the second is its argument, so this ends in
    // the same Attack call and the count reaches 2.
    listener->OnAnimationEvent("Attack", MessageType::LOCAL_NOTICE_CONTINUE);
    EXPECT_EQ(received[MessageType::LOCAL_NOTICE_CONTINUE], 2);
    listener->Attack("NOBODY_LISTENS");  // nothing happens
    // Both checks above used the same key, so a second entry could only come from another message.
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(AnimationListenerTest, TheMonsterAttackClipStrikesThroughTheParentOnce) {
    FakeActor* actor = nullptr;
    engine::Animator* monster = MakeActor("monster", &actor);
    RunFor(0.1);
    monster->SetTrigger("attack");
    RunFor(2.0);
    EXPECT_EQ(actor->strikes, 1);
    // The strike goes through IAnimationAttack on the parent and sends none of the messages
    // listened for here.
    EXPECT_TRUE(received.empty());
}

TEST_F(AnimationListenerTest, MonsterAttackWithoutAnActorAboveDoesNothing) {
    // Two ways to lack an actor are tried: a model with no parent at all, and one whose parent has
    // no IAnimationAttack component.
    auto* orphan = engine::GameObject::Create("model")->AddComponent<AnimationListener>();
    orphan->MonsterAttack();
    engine::GameObject* plain = engine::GameObject::Create("plain");
    auto* child = engine::GameObject::Create("model", plain)->AddComponent<AnimationListener>();
    child->MonsterAttack();
    child->OnAnimationEvent("MonsterAttack", "");
    child->OnAnimationEvent("Unknown", "x");
    EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace Tezmo

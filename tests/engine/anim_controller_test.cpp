/*
 * Checks animator controllers at two levels: as data, looked up in the library or parsed from
 * inline JSON, and as running animators built from templates. In the second case a test steps
 * frames and then reads the texture name back from the sprite that the animator drives. The base
 * fixture empties the library cache before and after each test. Tests of bad input keep a log
 * capture alive around the parse and count the errors it holds.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"

namespace animtest {
namespace {

using engine::AnimatorController;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AnimatorControllerTest : public AnimTest {};

TEST_F(AnimatorControllerTest, ShippedControllersHaveTheActorsClipsAndParameters) {
    struct Case {
        const char* controller;
        std::vector<std::string> clips;
        std::vector<std::string> bools;
        std::vector<std::string> triggers;
    };
    const std::vector<Case> cases = {
        {"monster", {"idle", "walk", "attack", "hit", "dead"}, {"walk"}, {"attack", "hit", "dead"}},
        {"hero",
         {"idle", "hold", "attack4", "attack10", "back", "hit", "dead", "normalAttack",
          "specialAttack01", "specialAttack02"},
         {"hold", "attack4"},
         {"attack10", "back", "hit", "dead", "normalAttack", "specialAttack01", "specialAttack02"}},
    };
    for (const Case& c : cases) {
        // The null check has to be an ASSERT because the loops below dereference the controller.
        auto controller = engine::AnimationLibrary::Instance().Controller(c.controller);
        ASSERT_NE(controller, nullptr) << c.controller;
        // Each name in the list is looked up twice, since these controllers use one name for a
        // clip and for the state that goes with it.
        for (const auto& clip : c.clips) {
            EXPECT_NE(controller->FindClip(clip), nullptr) << c.controller << " " << clip;
            EXPECT_NE(controller->FindState(clip), nullptr) << c.controller << " " << clip;
        }
        // at() throws for an undeclared parameter, so a missing name fails the test instead of
        // being compared as some default type.
        for (const auto& name : c.bools)
            EXPECT_EQ(controller->parameters().at(name), engine::AnimatorParameterType::Bool);
        for (const auto& name : c.triggers)
            EXPECT_EQ(controller->parameters().at(name), engine::AnimatorParameterType::Trigger);
    }
}

TEST_F(AnimatorControllerTest, StateSpeedsMatchTheActorsPlaybackSpeeds) {
    auto hero = engine::AnimationLibrary::Instance().Controller("hero");
    ASSERT_NE(hero, nullptr);
    const std::vector<std::pair<const char*, float>> speeds = {{"idle", 0.35f},
                                                               {"hit", 1.5f},
                                                               {"dead", 0.8f},
                                                               {"back", 0.65f},
                                                               {"hold", 2.0f},
                                                               {"normalAttack", 1.1f},
                                                               {"specialAttack01", 1.1f},
                                                               {"specialAttack02", 1.1f},
                                                               {"attack4", 4.0f},
                                                               {"attack10", 0.7f}};
    // EXPECT_FLOAT_EQ accepts a difference of 4 units in the last place, which covers decimals
    // such as 0.35 that have no exact binary form.
    for (const auto& [state, speed] : speeds)
        EXPECT_FLOAT_EQ(hero->FindState(state)->speed(), speed) << state;
    auto monster = engine::AnimationLibrary::Instance().Controller("monster");
    EXPECT_FLOAT_EQ(monster->FindState("attack")->speed(), 1.0f);
    EXPECT_FLOAT_EQ(monster->FindState("walk")->speed(), 1.0f);
}

TEST_F(AnimatorControllerTest, BadPartsAreDroppedWithAnError) {
    // The capture must exist before the controller is parsed, because the errors counted at the
    // end are logged during that call.
    engine::LogCapture capture;
    auto controller = Controller(R"({
      "parameters": {"go": "trigger"},
      "clips": [{"name": "a", "length": 1, "loop": true}],
      "states": [
        {"name": "a", "transitions": [{"to": "nowhere", "trigger": "go"},
                                      {"to": "a", "bool": "undeclared"},
                                      {"to": "a", "trigger": "go"}]},
        {"name": "b", "clip": "missing"}],
      "anyState": [{"to": "a"}]
    })");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->FindState("b"), nullptr);
    ASSERT_NE(controller->FindState("a"), nullptr);
    // Of the three transitions only the one on the declared trigger "go" survives. It leads from
    // "a" back to "a", so a state may be its own target.
    EXPECT_EQ(controller->FindState("a")->transitions().size(), 1u);
    EXPECT_TRUE(controller->anyState().empty());
    // One error for each dropped part: the transition to "nowhere", the one on an undeclared bool,
    // state "b" with its missing clip, and the any-state entry that names no trigger or bool.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 4u);
}

TEST_F(AnimatorControllerTest, NoDefaultStateMeansNoController) {
    engine::LogCapture capture;
    // Both inputs are well-formed JSON, so parsing gets past the text and the refusal comes from
    // the content: the first has no state to start in, the second is not an object at all.
    EXPECT_EQ(Controller(R"({"clips": [], "states": []})"), nullptr);
    EXPECT_EQ(Controller(R"([1, 2])"), nullptr);
    // A lower bound, so a refused input may log more than one error.
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 2u);
}

TEST_F(AnimatorControllerTest, ClipTexturesFramesAndMotion) {
    // The frames stand out of time order in the JSON, with "b" at 0.2 before "a" at 0. The texture
    // lookups below hold only if they go by time and not by position in the list.
    auto clip = engine::AnimationClip::FromJson(nlohmann::json::parse(R"({
      "name": "walk", "length": 0.4, "loop": true,
      "frames": [{"time": 0.2, "texture": "b"}, {"time": 0, "texture": "a"}],
      "motion": [{"time": 0, "offset": [0, 0]}, {"time": 0.4, "offset": [0, 1], "scale": 2}],
      "events": [{"time": 9, "function": "Late"}]
    })"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->TextureAt(0.0f), "a");
    EXPECT_EQ(clip->TextureAt(0.1f), "a");
    EXPECT_EQ(clip->TextureAt(0.3f), "b");
    // At 0.2 of 0.4 s t is 0.5, and 3t² - 2t³ = 0.75 - 0.25 = 0.5, so y lies half way from 0 to 1.
    // A linear blend would give the same value at this point.
    EXPECT_FLOAT_EQ(clip->PoseAt(0.2f).offset.y, 0.5f);  // halfway, smoothstep is symmetric
    // The single number 2 given as "scale" in the last key must reach the x component.
    EXPECT_FLOAT_EQ(clip->PoseAt(0.4f).scale.x, 2.0f);
    EXPECT_FLOAT_EQ(clip->events().at(0).time, 0.4f);  // clamped into the clip
}

TEST_F(AnimatorControllerTest, TemplateFieldsSetUpTheAnimatorAndItsSprite) {
    // Component types are registered before Instantiate, because the template refers to them by
    // their "type" strings.
    engine::RegisterAnimComponents();
    engine::RegisterRenderComponents();
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
      "name": "monster_1002",
      "children": [{"name": "root",
        "components": [{"type": "Animator", "controller": "monster", "speed": 2,
                        "prefix": "role/monster_1002", "sprite": "model"}],
        "children": [{"name": "model", "components": [{"type": "SpriteRenderer"}]}]}]
    })"));
    engine::GameObject* actor = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(actor, nullptr);
    auto* animator = actor->FindPath("root")->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    EXPECT_TRUE(animator->IsInState("idle"));
    auto* sprite = actor->FindPath("root/model")->GetComponent<engine::SpriteRenderer>();
    // The name is put together as "Texture/", the prefix "role/monster_1002", an underscore and
    // "idle". It is already there before any frame has run.
    EXPECT_EQ(sprite->sprite(), "Texture/role/monster_1002_idle");
    animator->SetTrigger("attack");
    // The trigger is given five frames, 0.3125 s, to move the animator out of idle; the attack
    // must still be showing at the end of them.
    Frames(5);
    EXPECT_EQ(sprite->sprite(), "Texture/role/monster_1002_attack");
}

TEST_F(AnimatorControllerTest, AnAnimatorMovedToAnotherNodeShowsItsFrameThere) {
    engine::RegisterAnimComponents();
    engine::RegisterRenderComponents();
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
      "name": "monster_1002",
      "components": [{"type": "Animator", "controller": "monster",
                      "prefix": "role/monster_1002", "sprite": "model"}],
      "children": [{"name": "model", "components": [{"type": "SpriteRenderer"}]},
                   {"name": "shadow", "components": [{"type": "SpriteRenderer"}]}]
    })"));
    engine::GameObject* actor = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(actor, nullptr);
    auto* animator = actor->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // This frame lets the animator show idle on "model" first, so the move below happens with a
    // frame that has already been applied once.
    Frame();
    // The path is looked up from the animator's own node, which here is the root of the actor.
    animator->SetSpritePath("shadow");
    Frame();
    // The frame has not changed, but the new node has never shown it.
    const auto* shadow = actor->FindPath("shadow")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(shadow->sprite(), "Texture/role/monster_1002_idle");
}

}  // namespace
}  // namespace animtest

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "third/LanguageComponents.h"
#include "visual/Bit_mat_Set.h"
#include "visual/enemy_dead_disslove.h"

namespace Tezmo {
namespace {

using kit::kDelta;

// Builds a "monster" with a "root" child and two sprites below that, so the fade has to find
// renderers deeper than its direct children.
class DissolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterLanguageComponents();
        engine::RegisterRenderComponents();
        body = engine::GameObject::Create("monster");
        engine::GameObject* root = engine::GameObject::Create("root", body);
        first = engine::GameObject::Create("model", root)->AddComponent<engine::SpriteRenderer>();
        second = engine::GameObject::Create("shadow", root)->AddComponent<engine::SpriteRenderer>();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        _engine.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _engine->Frame(kDelta);
    }
    // The fields are set before a frame runs, so the component works with these values from its
    // first update.
    enemy_dead_disslove* AddDissolve(float time, float delay) {
        auto* dissolve = body->AddComponent<enemy_dead_disslove>();
        dissolve->dissolveTime = time;
        dissolve->delaytimle = delay;
        return dissolve;
    }
    // Reads the material the renderer draws with, not the component's own list, so it shows what
    // would reach the screen.
    float Value(engine::SpriteRenderer* renderer) const {
        return renderer->sharedMaterial()->GetFloat(enemy_dead_disslove::kDissolve);
    }

    std::unique_ptr<engine::Engine> _engine;
    engine::GameObject* body = nullptr;
    engine::SpriteRenderer* first = nullptr;
    engine::SpriteRenderer* second = nullptr;
};

// The value is 1 - timer / time, held between 0 and 1: 0.75 of 1.5 gives 0.5, 9 of 1.5 stays at 0
// and a timer of -1 stays at 1. A time of zero or less gives 0 without dividing.
TEST(DissolveValue, FallsLinearlyAndStaysAtZero) {
    const struct {
        float timer;
        float time;
        float value;
    } cases[] = {{0.0f, 1.5f, 1.0f}, {0.75f, 1.5f, 0.5f}, {1.5f, 1.5f, 0.0f},
                 {9.0f, 1.5f, 0.0f}, {-1.0f, 1.5f, 1.0f}, {0.3f, 0.6f, 0.5f},
                 {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f},  {0.0f, -1.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(enemy_dead_disslove::DissolveAt(c.timer, c.time), c.value, 1e-6)
            << c.timer << " of " << c.time;
    }
}

TEST_F(DissolveTest, AMonsterDeathFadesEverySpriteToZeroOverOneAndAHalfSeconds) {
    auto* dissolve = AddDissolve(1.5f, 0.0f);
    // 45 of the 90 frames that make up 1.5 s, so both sprites stand at one half.
    Frames(45);  // 0.75 s of fade
    EXPECT_TRUE(dissolve->start);
    EXPECT_EQ(dissolve->material.size(), 2u);
    EXPECT_NEAR(Value(first), 0.5f, 1e-4);
    EXPECT_NEAR(Value(second), 0.5f, 1e-4);
    Frames(45);
    EXPECT_NEAR(Value(first), 0.0f, 1e-4);
    // One more second past the end: the value must stay at 0 and not run below it.
    Frames(60);
    EXPECT_FLOAT_EQ(Value(first), 0.0f);
    EXPECT_FLOAT_EQ(Value(second), 0.0f);
}

TEST_F(DissolveTest, TheFadeWaitsForItsDelayOnGameTime) {
    engine::Material* shared = nullptr;
    auto* dissolve = AddDissolve(1.5f, 1.0f);
    // One frame lets the component set up its materials before the pointer is taken.
    Frames(1);
    shared = first->sharedMaterial().get();
    ASSERT_NE(shared, nullptr) << "the renderer draws with its own copy";
    EXPECT_FALSE(dissolve->start);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds of frames with game time stopped, twice the delay, must not start the fade.
    Frames(120);
    EXPECT_FALSE(dissolve->start);
    engine::Time::SetTimeScale(1.0f);
    // Together with the first frame this is 59 frames of game time, about 0.98 s, just short of
    // the 1 s delay. The dissolve value has not even been written to the material yet.
    Frames(58);
    EXPECT_FALSE(dissolve->start);
    EXPECT_FALSE(shared->HasFloat(enemy_dead_disslove::kDissolve));
    // Now 62 frames, about 1.03 s. The fade has only just begun, so the value is a little below 1.
    Frames(3);
    EXPECT_TRUE(dissolve->start);
    EXPECT_GT(Value(first), 0.9f);
    EXPECT_LT(Value(first), 1.0f);
}

TEST_F(DissolveTest, ADissolveTimeOfZeroOrLessGoesToZeroAtOnce) {
    for (const float time : {0.0f, -2.0f}) {
        auto* dissolve = AddDissolve(time, 0.0f);
        Frames(1);
        EXPECT_FLOAT_EQ(Value(first), 0.0f) << time;
        // Set back to 1 so that the second round cannot pass on the 0 left by the first; the
        // component is removed so that it does not write during that round.
        first->sharedMaterial()->SetFloat(enemy_dead_disslove::kDissolve, 1.0f);
        engine::GameObject::DestroyImmediate(dissolve);
    }
}

// The JSON keys must match the component's field names letter for letter, including "delaytimle".
TEST_F(DissolveTest, TheTemplateSetsTimeAndDelay) {
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "fx", "components": [{"type": "enemy_dead_disslove",
            "dissolveTime": 0.5, "delaytimle": 0.25}]})"));
    engine::GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(node, nullptr);
    auto* dissolve = node->GetComponent<enemy_dead_disslove>();
    ASSERT_NE(dissolve, nullptr);
    EXPECT_FLOAT_EQ(dissolve->dissolveTime, 0.5f);
    EXPECT_FLOAT_EQ(dissolve->delaytimle, 0.25f);
}

TEST_F(DissolveTest, TheClipPlaneFollowsTheObjectEveryFrame) {
    // The entries in "skinmeshs" are paths from the object itself: "a" is a direct child and "b/c"
    // a grandchild.
    const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "bit", "position": [1, 2, 3],
            "components": [{"type": "Bit_mat_Set", "skinmeshs": ["a", "b/c"]}],
            "children": [{"name": "a", "components": [{"type": "SpriteRenderer"}]},
                         {"name": "b", "children": [
                             {"name": "c", "components": [{"type": "SpriteRenderer"}]}]}]})"));
    engine::GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(node, nullptr);
    auto* feed = node->GetComponent<Bit_mat_Set>();
    ASSERT_EQ(feed->skinmeshs.size(), 2u);
    Frames(1);
    ASSERT_EQ(feed->materials.size(), 2u);
    const auto material =
        node->FindPath("b/c")->GetComponent<engine::SpriteRenderer>()->sharedMaterial();
    // The materials keep the order of the paths, so index 1 belongs to "b/c".
    EXPECT_EQ(material, feed->materials[1]);
    EXPECT_EQ(material->GetVector(Bit_mat_Set::kPosition), (engine::Vector4{1, 2, 3, 0}));
    const engine::Vector4 up = material->GetVector(Bit_mat_Set::kDirection);
    // Without rotation the up direction is (0, 1, 0).
    EXPECT_NEAR(up.y, 1.0f, 1e-5);

    node->transform().SetPosition({-4, 5, 0});
    // A quarter turn about z carries up from (0, 1, 0) to (-1, 0, 0). The material has to show the
    // new position and direction after a single frame.
    node->transform().SetLocalEulerAngles({0, 0, 90});
    Frames(1);
    EXPECT_EQ(material->GetVector(Bit_mat_Set::kPosition), (engine::Vector4{-4, 5, 0, 0}));
    const engine::Vector4 turned = material->GetVector(Bit_mat_Set::kDirection);
    EXPECT_NEAR(turned.x, -1.0f, 1e-5);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(turned.w, 0.0f);
}

}  // namespace
}  // namespace Tezmo

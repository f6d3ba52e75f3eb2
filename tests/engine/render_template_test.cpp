/*
 * Builds game objects from JSON templates and reads the result back through the components'
 * getters. A template nests components and children, so one document can exercise sprites, meshes,
 * colliders, cameras and particles together. The component types have to be registered before a
 * template is instantiated, which SetUp does for each test. Fields with the wrong kind of value
 * are logged and skipped, and the object is still built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"
#include "engine/input/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadMesh.h"
#include "engine/render/RenderComponents.h"
#include "render_fixture.h"

namespace {

class RenderTemplateTest : public rendertest::RenderTest {
protected:
    // The base fixture is set up first, then the render component types are added, so that names
    // such as "SpriteRenderer" are known when Build runs.
    void SetUp() override {
        RenderTest::SetUp();
        engine::RegisterRenderComponents();
    }
    // Passes the document twice: as the shared owner and as the node to build from, here its root.
    // Text that is not valid JSON makes parse throw, which fails the test before a template is
    // tried.
    static engine::GameObject* Build(const char* text) {
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        return engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    }
};

TEST_F(RenderTemplateTest, TemplatesSetEveryField) {
    engine::GameObject* root = Build(R"({
        "name": "lattice",
        "components": [
            {"type": "SpriteRenderer", "sprite": "Texture/board/cell", "color": "#FF800080",
             "flipX": true, "flipY": true, "sortingOrder": 3, "pivot": [0.5, 0],
             "pixelsPerUnit": 200, "material": "Material/atk"},
            {"type": "QuadMesh", "size": [1, 1, 0.02]},
            {"type": "BoxCollider", "center": [0, 0.1, 0], "size": [1, 1, 0.02],
             "layer": "Lattice"}
        ],
        "children": [
            {"name": "MainCamera", "components": [
                {"type": "Camera", "orthographicSize": 6.4, "depth": -1, "renderWorld": false}]},
            {"name": "fx", "components": [
                {"type": "ParticleSystem", "texture": "Texture/effect/particle/spark",
                 "count": 7, "duration": 1.5, "lifetime": [0.2, 0.4], "speed": 3,
                 "angle": [45, 135], "spin": [-90, 90], "radius": 0.1, "gravity": 9.8,
                 "startScale": 0.8, "endScale": 0.1, "startAlpha": 0.9, "endAlpha": 0.2,
                 "color": [1, 0.5, 0], "looping": true, "playOnAwake": false,
                 "additive": true, "pixelsPerUnit": 50, "sortingOrder": 9}]}
        ]})");
    ASSERT_NE(root, nullptr);
    auto* sprite = root->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->hasTexture());
    // "#FF800080" is read as red, green, blue, alpha: green is 0x80 = 128 and so is alpha, each
    // divided by 255. With alpha first, green would be 0.
    EXPECT_NEAR(sprite->color().g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(sprite->alpha(), 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(sprite->flipX());
    EXPECT_TRUE(sprite->flipY());
    EXPECT_EQ(sprite->sortingOrder(), 3);
    EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(sprite->pixelsPerUnit(), 200.0f);
    ASSERT_NE(sprite->sharedMaterial(), nullptr);
    // The plain name, without "(Instance)", shows that the sprite uses the shared material and
    // that applying the template made no private copy.
    EXPECT_EQ(sprite->sharedMaterial()->name(), "atk");

    EXPECT_EQ(root->GetComponent<engine::QuadMesh>()->localBounds().size,
              (engine::Vector3{1, 1, 0.02f}));
    auto* box = root->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->layer(), "Lattice");
    EXPECT_EQ(box->center(), (engine::Vector3{0, 0.1f, 0}));

    auto* camera = root->FindChild("MainCamera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.4f);
    EXPECT_FLOAT_EQ(camera->depth(), -1.0f);
    EXPECT_FALSE(camera->renderWorld());

    auto* fx = root->FindChild("fx")->GetComponent<engine::ParticleSystem>();
    const engine::ParticleSettings& s = fx->settings();
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.lifetime, (engine::Vector2{0.2f, 0.4f}));
    // A single number stands for a range with equal ends, so 3 becomes {3, 3}, while lists such as
    // the lifetime keep their two ends.
    EXPECT_EQ(s.speed, (engine::Vector2{3.0f, 3.0f}));
    EXPECT_EQ(s.angle, (engine::Vector2{45.0f, 135.0f}));
    EXPECT_FLOAT_EQ(s.gravity, 9.8f);
    EXPECT_FLOAT_EQ(s.endAlpha, 0.2f);
    // Three numbers are a full colour here; alpha is filled in as 1.
    EXPECT_EQ(s.color, (engine::ColorF{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_TRUE(s.looping);
    EXPECT_TRUE(s.additive);
    // The template turns playOnAwake off. The field has to be in place before the object first
    // becomes active, or the system would already be playing.
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->sortingOrder(), 9);
}

TEST_F(RenderTemplateTest, FieldsOfTheWrongKindAreLoggedAndKeepDefaults) {
    engine::LogCapture log;
    engine::GameObject* root = Build(R"({
        "name": "odd",
        "components": [{"type": "SpriteRenderer", "color": "purple", "pivot": "centre",
                        "sortingOrder": "top"}]})");
    auto* sprite = root->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color(), engine::ColorF::White());
    EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->sortingOrder(), 0);
    // One error for each of the three bad fields, so the first does not stop the others from being
    // looked at.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace

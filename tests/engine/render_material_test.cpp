/*
 * Checks how materials are loaded, filled and handed to renderers. The library gives callers of
 * one path the same object, so changes belong in a clone or in the copy a renderer makes when its
 * material() is first asked for. Materials built in code or from JSON stand on their own. Captured
 * log counts show that bad input is reported while the good part still works.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/tween/Tween.h"
#include "render_fixture.h"

namespace {

using engine::ColorF;
using engine::Material;
using engine::MaterialLibrary;
using engine::Vector4;

class RenderMaterialTest : public rendertest::RenderTest {};

TEST_F(RenderMaterialTest, TheWarningMaterialIsLoadedOnceByItsPath) {
    auto atk = MaterialLibrary::Instance().Load("Material/atk");
    ASSERT_NE(atk, nullptr);
    EXPECT_EQ(atk->name(), "atk");
    EXPECT_TRUE(atk->HasColor("_Color"));
    EXPECT_FLOAT_EQ(atk->color().a, 1.0f);
    EXPECT_GT(atk->color().r, atk->color().g);
    EXPECT_EQ(MaterialLibrary::Instance().Load("Material/atk"), atk);
}

// Both loads ask for the same absent path, so one warning means a miss is reported once per path,
// not once per call. The capture is opened first so that it sees the first attempt.
TEST_F(RenderMaterialTest, AMissingMaterialGivesNullAndOneWarning) {
    engine::LogCapture log;
    EXPECT_EQ(MaterialLibrary::Instance().Load("Material/none"), nullptr);
    EXPECT_EQ(MaterialLibrary::Instance().Load("Material/none"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(RenderMaterialTest, PropertiesReadBackAndAbsentOnesHaveDefaults) {
    Material m("test");
    EXPECT_EQ(m.color(), ColorF::White());
    EXPECT_EQ(m.GetFloat("_dissolve"), 0.0f);
    EXPECT_EQ(m.GetVector("_clip_dir"), Vector4{});
    EXPECT_FALSE(m.HasProperty("_dissolve"));
    m.SetFloat("_dissolve", 0.5f);
    m.SetVector("_o_position", {1, 2, 3, 0});
    m.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_TRUE(m.HasFloat("_dissolve"));
    EXPECT_FALSE(m.HasColor("_dissolve"));
    EXPECT_EQ(m.GetFloat("_dissolve"), 0.5f);
    // The outer parentheses are needed: without them the macro would take the commas inside the
    // braces as argument separators.
    EXPECT_EQ(m.GetVector("_o_position"), (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(m.GetColor("_Color"), (ColorF{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(RenderMaterialTest, FilesWithWrongKindsKeepTheGoodProperties) {
    engine::LogCapture log;
    const auto doc = nlohmann::json::parse(R"({
        "colors": {"_Color": [0.5, 0.5], "_Bad": "red"},
        "floats": {"_dissolve": 0.25, "_oops": [1]},
        "vectors": {"_clip_dir": [0, 1, 0, 0, 9]},
        "blend": "additive"})");
    auto m = Material::FromJson("file", doc);
    // Two numbers are enough for a colour: red and green come from the file, blue and alpha fall
    // back to 1.
    EXPECT_EQ(m->color(), (ColorF{0.5f, 0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(m->HasProperty("_Bad"));
    EXPECT_EQ(m->GetFloat("_dissolve"), 0.25f);
    EXPECT_FALSE(m->HasProperty("_oops"));
    EXPECT_FALSE(m->HasProperty("_clip_dir"));
    EXPECT_EQ(m->blend(), engine::BlendMode::Additive);
    // One error each for the text given as a colour, the list given as a float and the vector with
    // five numbers. The short colour is accepted in silence.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(RenderMaterialTest, RendererMaterialIsAPrivateCopyAndTheOriginalStays) {
    auto shared = MaterialLibrary::Instance().Load("Material/atk");
    auto* a = MakeSprite("Texture/piece/Red", {});
    auto* b = MakeSprite("Texture/piece/Red", {});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);

    auto own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "atk (Instance)");
    EXPECT_EQ(own->color(), shared->color());
    own->SetColor({0, 1, 0, 0.2f});
    own->SetFloat("_dissolve", 0.3f);
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    EXPECT_FALSE(shared->HasFloat("_dissolve"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->material(), own);        // the same copy from now on
    EXPECT_EQ(a->sharedMaterial(), own);  // and that is what it draws with

    a->SetSharedMaterial(shared);  // a new shared material makes the next copy fresh
    // own is still held here, so the fresh copy cannot land on the same address and the comparison
    // means something.
    EXPECT_NE(a->material(), own);
}

TEST_F(RenderMaterialTest, ARendererWithoutMaterialGetsADefaultCopy) {
    auto* sprite = MakeSprite("Texture/piece/Red", {});
    EXPECT_EQ(sprite->sharedMaterial(), nullptr);
    auto own = sprite->material();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->color(), ColorF::White());
}

TEST_F(RenderMaterialTest, AMaterialCanBeATweenTarget) {
    // The clone keeps the library's material out of the tween. Both lambdas hold pulse by
    // reference, so the tween must be gone before this test returns; the kill at the end sees to
    // that as well as counting it.
    auto pulse = MaterialLibrary::Instance().Load("Material/atk")->Clone();
    engine::Tween::Float(
        *pulse, [&] { return pulse->color().a; },
        [&](float a) {
            ColorF c = pulse->color();
            c.a = a;
            pulse->SetColor(c);
        },
        0.0f, 1.0f);
    EXPECT_TRUE(engine::Tween::IsTweening(*pulse));
    EXPECT_EQ(engine::Tween::KillTweensOf(*pulse), 1u);
}

}  // namespace

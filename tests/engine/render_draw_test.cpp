#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Vector4.h"
#include "render_fixture.h"

namespace render_draw_test {

namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// 540 x 960 with the 720 px scene: 75 px per unit, world (0, 0) at pixel (270, 480), so a
// 100 px test square at the origin covers pixels 232..307 x 442..517.
class RenderDrawTest : public rendertest::RenderTest {
protected:
    // The base set-up goes first: it clears the texture lookups and remembers the resource root
    // that UseTestArt() then replaces.
    void SetUp() override {
        RenderTest::SetUp();
        UseOffscreen();
        UseTestArt();
        MakeMainCamera();
    }
    // The upper bounds are exclusive. The square runs from 270 - 37.5 = 232.5 to 307.5, so the
    // rectangle is a pixel wider than its 75 and holds it however the edges are rounded.
    int RedInSquare(const engine::RgbaImage& frame) {
        return CountNear(frame, kRed, 232, 442, 308, 518);
    }
};

TEST_F(RenderDrawTest, ASpriteLandsWhereTheCameraPutsIt) {
    MakeSprite("Texture/red", {1.0f, 0.0f, 0.0f});
    const auto frame = DrawFrame();
    // 270 + 1 * 75 = 345 is the centre of the sprite. Its left edge is near 307, which leaves the
    // middle of the frame black.
    EXPECT_EQ(frame.At(345, 480), kRed);  // world (1, 0)
    EXPECT_EQ(frame.At(270, 480), rendertest::kBlack);
    EXPECT_EQ(CountNear(frame, kRed, 0, 0, 540, 960), 75 * 75);
}

TEST_F(RenderDrawTest, NearerSpritesThenHigherOrdersThenLaterOnesAreOnTop) {
    struct Case {
        const char* what;
        float redZ, blueZ;
        int redOrder, blueOrder;
        bool redFirst;  // created first
        Color top;
    };
    // The camera looks along +z from -10, so a smaller z is nearer. In the second row blue at z 1
    // beats red's order of 5, as order only decides between equal depths. The last two rows differ
    // just in which sprite is created first.
    const Case cases[] = {
        {"red nearer", 1.0f, 2.0f, 0, 0, true, kRed},
        {"blue nearer despite order", 2.0f, 1.0f, 5, 0, true, kBlue},
        {"same depth, higher order", 1.0f, 1.0f, 3, 2, true, kRed},
        {"same depth and order, later wins", 1.0f, 1.0f, 0, 0, true, kBlue},
        {"same depth and order, later wins (red later)", 1.0f, 1.0f, 0, 0, false, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.redFirst) {
            MakeSprite("Texture/red", {0, 0, c.redZ}, c.redOrder);
            MakeSprite("Texture/blue", {0, 0, c.blueZ}, c.blueOrder);
        } else {
            MakeSprite("Texture/blue", {0, 0, c.blueZ}, c.blueOrder);
            MakeSprite("Texture/red", {0, 0, c.redZ}, c.redOrder);
        }
        EXPECT_EQ(DrawFrame().At(270, 480), c.top);
        // Removed at once, or the sprites of this row would still be drawn in the next.
        for (auto* s : engine::World::Instance().FindObjectsOfType<engine::SpriteRenderer>())
            engine::GameObject::DestroyImmediate(&s->gameObject());
    }
}

TEST_F(RenderDrawTest, FlipsMirrorTheArt) {
    auto* sprite = MakeSprite("Texture/split", {});
    auto frame = DrawFrame();
    // 245 and 295 lie 25 px to either side of the centre at 270, well inside one half each.
    EXPECT_EQ(frame.At(245, 480), kRed);
    EXPECT_EQ(frame.At(295, 480), kBlue);
    sprite->SetFlipX(true);
    frame = DrawFrame();
    EXPECT_EQ(frame.At(245, 480), kBlue);
    EXPECT_EQ(frame.At(295, 480), kRed);
    sprite->SetFlipX(false);
    // Half a turn about y shows the sprite from behind: it is still drawn, but mirrored.
    sprite->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the other way
    EXPECT_EQ(DrawFrame().At(245, 480), kBlue);
}

TEST_F(RenderDrawTest, TurnedSpritesAreDrawnAsTriangles) {
    auto* sprite = MakeSprite("Texture/split", {});
    // A quarter turn takes the left side to the bottom, and since screen y grows downward, red is
    // found at 500, below the centre at 480.
    sprite->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // left half now at the bottom
    const auto frame = DrawFrame();
    EXPECT_EQ(frame.At(270, 500), kRed);
    EXPECT_EQ(frame.At(270, 460), kBlue);
}

TEST_F(RenderDrawTest, SpritesOutsideTheViewAreCulledAndInactiveOnesSkipped) {
    MakeSprite("Texture/red", {0, 0, 0});
    // The view reaches only 3.6 units to each side, so x = 20 is far outside.
    MakeSprite("Texture/red", {20.0f, 0, 0});
    MakeSprite("Texture/red", {1.0f, 1.0f, 0})->gameObject().SetActive(false);
    DrawFrame();
    EXPECT_EQ(world->lastFrame().cameras, 1);
    EXPECT_EQ(world->lastFrame().drawn, 1);
    // The inactive sprite counts neither as drawn nor as culled.
    EXPECT_EQ(world->lastFrame().culled, 1);
}

TEST_F(RenderDrawTest, UnchangedFramesMakeNoNewTextures) {
    for (int i = 0; i < 20; ++i)
        MakeSprite("Texture/red", {i * 0.1f, 0, 0});
    auto* dissolving = MakeSprite("Texture/blue", {0, 3.0f, 0});
    dissolving->material()->SetFloat("_dissolve", 0.5f);
    DrawFrame();
    // The first frame may fill both caches. The three that follow must leave the count and the
    // bytes as they are, even with a dissolve in the scene.
    const size_t deviceTextures = backend->Device().CachedTextureCount();
    const size_t bytes = world->cache().TextureBytes();
    EXPECT_EQ(deviceTextures, 1u);  // one raster of the red square (the blue one is dissolved)
    for (int i = 0; i < 3; ++i)
        DrawFrame();
    EXPECT_EQ(backend->Device().CachedTextureCount(), deviceTextures);
    EXPECT_EQ(world->cache().TextureBytes(), bytes);
}

TEST_F(RenderDrawTest, TheMainColourTintsAndItsAlphaFades) {
    auto* sprite = MakeSprite("Texture/white", {});
    auto warning = std::make_shared<engine::Material>("warning");
    warning->SetColor({1.0f, 0.28f, 0.24f, 1.0f});
    sprite->SetSharedMaterial(warning);
    auto frame = DrawFrame();
    const Color tinted = frame.At(270, 480);
    // White times the tint gives red 255 and green 0.28 * 255, about 71.
    EXPECT_GT(tinted.r, 200);
    EXPECT_LT(tinted.g, 100);
    sprite->material()->SetColor({1, 1, 1, 0.5f});
    // Half of white over black is about 128.
    EXPECT_NEAR(DrawFrame().At(270, 480).r, 128, 3);
    sprite->material()->SetColor({1, 1, 1, 0.0f});
    EXPECT_EQ(DrawFrame().At(270, 480), rendertest::kBlack);
    // The sprite's alpha and the material's multiply: 0.5 * 0.5 = 0.25, and a quarter of 255 is
    // about 64.
    sprite->SetAlpha(0.5f);
    sprite->material()->SetColor({1, 1, 1, 0.5f});
    EXPECT_NEAR(DrawFrame().At(270, 480).r, 64, 3);
}

TEST_F(RenderDrawTest, DissolveEatsTheSpriteFromWholeToGone) {
    auto* sprite = MakeSprite("Texture/red", {});
    auto material = sprite->material();
    const int whole = RedInSquare(DrawFrame());
    ASSERT_EQ(whole, 75 * 75);
    // The amount is what remains, not what is gone: 1 leaves the sprite as if the property had
    // never been set, and 0 removes it.
    material->SetFloat("_dissolve", 1.0f);
    EXPECT_EQ(RedInSquare(DrawFrame()), whole);
    int previous = whole;
    // Each step down must take away more red without taking it all.
    for (const float amount : {0.75f, 0.5f, 0.25f}) {
        SCOPED_TRACE(amount);
        material->SetFloat("_dissolve", amount);
        const auto frame = DrawFrame();
        const int red = RedInSquare(frame);
        EXPECT_LT(red, previous);
        EXPECT_GT(red, 0);
        // The cut glows along its rim.
        EXPECT_GT(CountNear(frame, {255, 158, 46, 255}, 232, 442, 308, 518, 60), 0);
        previous = red;
    }
    material->SetFloat("_dissolve", 0.5f);
    const int half = RedInSquare(DrawFrame());
    // The bounds are loose because half the amount need not leave exactly half the pixels: of
    // 5625, anything from 938 to 4686 will do.
    EXPECT_GT(half, whole / 6);
    EXPECT_LT(half, whole * 5 / 6);
    material->SetFloat("_dissolve", 0.0f);
    // The wider tolerance over the whole frame also catches darkened remains, down to a red of
    // 135.
    EXPECT_EQ(CountNear(DrawFrame(), kRed, 0, 0, 540, 960, 120), 0);
}

TEST_F(RenderDrawTest, TheClipPlaneHidesWhatLiesBehindIt) {
    auto* sprite = MakeSprite("Texture/red", {});
    auto material = sprite->material();
    // The plane passes through _o_position and _clip_dir is its normal; the side the direction
    // points to stays visible. Here that is the right half, so 290 is red and 250 is black.
    material->SetVector("_o_position", engine::Vector4{0.0f, 0.0f, 0.0f, 0.0f});
    material->SetVector("_clip_dir", engine::Vector4{1.0f, 0.0f, 0.0f, 0.0f});
    auto frame = DrawFrame();
    EXPECT_EQ(frame.At(290, 480), kRed);
    EXPECT_EQ(frame.At(250, 480), rendertest::kBlack);
    // The allowance of 80 is about one column of 75 pixels along the cut.
    EXPECT_NEAR(RedInSquare(frame), 75 * 75 / 2, 80);

    // The plane of an object's up direction through a point a quarter unit up.
    material->SetVector("_o_position", engine::Vector4{0.0f, 0.25f, 0.0f, 0.0f});
    material->SetVector("_clip_dir", engine::Vector4{0.0f, 1.0f, 0.0f, 0.0f});
    frame = DrawFrame();
    EXPECT_EQ(frame.At(270, 450), kRed);  // 0.4 up
    EXPECT_EQ(frame.At(270, 480), rendertest::kBlack);
    // The square reaches 0.5 up and the cut is at 0.25, which leaves 0.25 * 75 = 18.75 rows, about
    // 19.
    EXPECT_NEAR(RedInSquare(frame), 75 * 19, 100);

    // Turning the direction round keeps the part below the cut, and the centre is in it.
    material->SetVector("_clip_dir", engine::Vector4{0.0f, -1.0f, 0.0f, 0.0f});
    EXPECT_EQ(DrawFrame().At(270, 480), kRed);
    material->SetVector("_o_position", engine::Vector4{0.0f, -5.0f, 0.0f, 0.0f});
    EXPECT_EQ(RedInSquare(DrawFrame()), 0);  // all of it behind
    material->SetVector("_clip_dir", engine::Vector4{});
    EXPECT_EQ(RedInSquare(DrawFrame()), 75 * 75);  // no direction, no plane
}

TEST_F(RenderDrawTest, NothingIsDrawnBesideTheColumnOfALandscapeOutput) {
    backend.reset();
    engine::Graphics::Detach();
    // A 720 px column from x = 280.
    backend = engine::CreateBackend({.headless = true, .width = 1280, .height = 960});
    ASSERT_NE(backend, nullptr);
    engine::Graphics::Attach(&backend->Device(), &backend->Text());
    world->ClearCaches();  // the textures belonged to the old device
    auto* wide = MakeSprite("Texture/red", {});
    wide->transform().SetLocalScale({30.0f, 1.0f, 1.0f});
    const auto frame = DrawFrame();
    EXPECT_EQ(frame.At(279, 480), rendertest::kBlack);
    EXPECT_EQ(frame.At(281, 480), kRed);
    EXPECT_EQ(frame.At(998, 480), kRed);
    EXPECT_EQ(frame.At(1001, 480), rendertest::kBlack);
}

}  // namespace

}  // namespace render_draw_test

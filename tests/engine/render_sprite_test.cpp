/*
 * Checks the sizes behind sprites and quads: the size of the art read from its file, the world
 * bounds made from it, and the scale at which art is rasterised. A sprite's bounds follow from
 * pixel size, pixels per unit, pivot and transform, and must come out right with no graphics
 * device. Tests that need special files write them into the fixture's folder before making the
 * sprite that loads them.
 */
#include <gtest/gtest.h>

#include "engine/backend/ImageIO.h"
#include "engine/platform/Log.h"
#include "engine/backend/ImageSize.h"
#include "engine/render/QuadMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "render_fixture.h"

namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

class RenderSpriteTest : public rendertest::RenderTest {};

// Compares each component with a tolerance, since rotation and division leave small rounding
// errors that an exact match would reject.
void ExpectBounds(const Bounds& b, Vector3 center, Vector3 size) {
    EXPECT_NEAR(b.center.x, center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, center.y, 1e-4f);
    EXPECT_NEAR(b.center.z, center.z, 1e-4f);
    EXPECT_NEAR(b.size.x, size.x, 1e-4f);
    EXPECT_NEAR(b.size.y, size.y, 1e-4f);
    EXPECT_NEAR(b.size.z, size.z, 1e-4f);
}

TEST_F(RenderSpriteTest, WorldBoundsComeFromTheArtSizeWithoutADevice) {
    auto* sprite = MakeSprite("Texture/piece/Red", {1.0f, 2.0f, 3.0f});
    ASSERT_TRUE(sprite->hasTexture());
    EXPECT_EQ(sprite->nativeSize(), (Vector2{100.0f, 100.0f}));
    struct Case {
        const char* what;
        Vector3 scale;
        Vector3 euler;
        Vector2 pivot;
        float ppu;
        Vector3 center;
        Vector3 size;
    };
    // The art is 100 pixels wide, so 100 pixels per unit gives size 1 and 50 gives 2. With the
    // pivot at the bottom left the centre moves half a size up and right, from (1, 2) to (1.5,
    // 2.5). Mirroring about a left pivot puts the centre at 1 - 0.5 = 0.5 while the size stays
    // positive. A quarter turn swaps 2 x 1 into 1 x 2.
    const Case cases[] = {
        {"plain", {1, 1, 1}, {}, {0.5f, 0.5f}, 100, {1, 2, 3}, {1, 1, 0}},
        {"scaled", {2, 0.5f, 1}, {}, {0.5f, 0.5f}, 100, {1, 2, 3}, {2, 0.5f, 0}},
        {"pivot bottom-left", {1, 1, 1}, {}, {0, 0}, 100, {1.5f, 2.5f, 3}, {1, 1, 0}},
        {"denser art", {1, 1, 1}, {}, {0.5f, 0.5f}, 50, {1, 2, 3}, {2, 2, 0}},
        {"mirrored", {-1, 1, 1}, {}, {0, 0.5f}, 100, {0.5f, 2, 3}, {1, 1, 0}},
        {"turned a quarter", {2, 1, 1}, {0, 0, 90}, {0.5f, 0.5f}, 100, {1, 2, 3}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One sprite serves all cases, so each pass sets all four values; one left out would carry
        // over from the case before.
        sprite->transform().SetLocalScale(c.scale);
        sprite->transform().SetLocalEulerAngles(c.euler);
        sprite->SetPivot(c.pivot);
        sprite->SetPixelsPerUnit(c.ppu);
        ExpectBounds(sprite->bounds(), c.center, c.size);
        EXPECT_NEAR(sprite->bounds().min().x, c.center.x - c.size.x / 2, 1e-4f);
        EXPECT_NEAR(sprite->bounds().max().y, c.center.y + c.size.y / 2, 1e-4f);
    }
}

TEST_F(RenderSpriteTest, PngAndViewBoxSizesAreReadFromTheFileHeaders) {
    UseTestArt();
    engine::RgbaImage image{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)};
    ASSERT_TRUE(engine::ImageIO::SavePngPixels(dir.Path() / "Texture" / "wide.png", image));
    // With no width or height the size has to come from the last two viewBox numbers, 250 and 40.
    Write(dir.Path() / "Texture" / "boxed.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 250 40"></svg>)");
    EXPECT_EQ(MakeSprite("Texture/wide", {})->nativeSize(), (Vector2{64.0f, 32.0f}));
    EXPECT_EQ(MakeSprite("Texture/boxed", {})->nativeSize(), (Vector2{250.0f, 40.0f}));
    ExpectBounds(MakeSprite("Texture/wide.png", {})->bounds(), {}, {0.64f, 0.32f, 0.0f});
    EXPECT_EQ(engine::ImageSize::FromSvg(R"(<svg width="12.5px" height='8'>)"),
              (Vector2{12.5f, 8.0f}));
    // Percentages say nothing about pixels, so there is no size to report.
    EXPECT_EQ(engine::ImageSize::FromSvg(R"(<svg width="100%" height="100%">)"), std::nullopt);
    EXPECT_EQ(engine::ImageSize::FromPng("not a png at all, but long enough"), std::nullopt);
}

TEST_F(RenderSpriteTest, AMissingTextureIsLoggedOnceAndLeavesEmptyBounds) {
    engine::LogCapture log;
    auto* a = MakeSprite("Texture/nothing/here", {4.0f, 0.0f, 0.0f});
    auto* b = MakeSprite("Texture/nothing/here", {});
    EXPECT_FALSE(a->hasTexture());
    EXPECT_FALSE(b->hasTexture());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // Without a texture the bounds shrink to a point at the object's position instead of moving to
    // the origin.
    ExpectBounds(a->bounds(), {4.0f, 0.0f, 0.0f}, {});
}

TEST_F(RenderSpriteTest, QuadMeshHasUnitLocalBoundsAndScalesInTheWorld) {
    auto* node = engine::GameObject::Create("lattice");
    auto* mesh = node->AddComponent<engine::QuadMesh>();
    ExpectBounds(mesh->localBounds(), {}, {1.0f, 1.0f, 0.0f});
    EXPECT_EQ(mesh->localBounds().extents(), (Vector3{0.5f, 0.5f, 0.0f}));
    node->transform().SetLocalScale({1.0171f, 0.9f, 1.0f});
    node->transform().SetPosition({2.0f, 1.0f, 8.0f});
    ExpectBounds(mesh->localBounds(), {}, {1.0f, 1.0f, 0.0f});
    ExpectBounds(mesh->bounds(), {2.0f, 1.0f, 8.0f}, {1.0171f, 0.9f, 0.0f});
}

TEST_F(RenderSpriteTest, RasterStepsRoundUpToAFewFixedScales) {
    using engine::TextureLibrary;
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(0.75f), 0.75f);  // 540 x 960
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(1.5f), 1.5f);    // 1080 x 1920
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(0.7499f), 0.75f);
    // Steps are rounded up, never to the nearest: 0.76 gives 0.875 although 0.75 is closer.
    // Results stay between 0.25 and 4, and a negative scale counts as 1.
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(0.76f), 0.875f);
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(0.01f), 0.25f);
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(40.0f), 4.0f);
    EXPECT_FLOAT_EQ(TextureLibrary::RasterStep(-1.0f), 1.0f);
}

}  // namespace

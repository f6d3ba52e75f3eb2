/*
 * Casts rays at box colliders and checks which one is hit, or that none is, depending on distance,
 * layer, creation order, switches and the transforms above the box. MakeBox places a collider in
 * the world, and HitName turns a cast along +z into the name of the object it hit, so most checks
 * compare strings. Colliders live in the global world, which is emptied after each test. The last
 * test takes its rays from a camera instead of building them by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

class PhysicsRaycastTest : public ::testing::Test {
protected:
    // Gives the screen a fixed size, from which the camera test works out its pointer positions.
    void SetUp() override { engine::Screen::SetFallbackOutputSize(1080, 1920); }
    // The world outlives the fixture, so boxes left behind would be hit in the next test.
    void TearDown() override { engine::World::Instance().DestroyAll(); }

    // The default box is a thin plate: 0.02 deep, so its front face lies 0.01 before its centre.
    static BoxCollider* MakeBox(const std::string& name, Vector3 at, std::string layer = "Lattice",
                                Vector3 size = {1.0f, 1.0f, 0.02f}) {
        auto* node = engine::GameObject::Create(name);
        node->transform().SetPosition(at);
        auto* box = node->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetLayer(std::move(layer));
        return box;
    }
    static std::string HitName(Vector3 from, std::string_view layer = "Lattice",
                               float maxDistance = 100.0f) {
        // A miss comes back as "none", so no box in these tests may have that name.
        RaycastHit hit;
        if (!Physics::Raycast(Ray(from, kForward), layer, maxDistance, hit)) return "none";
        return hit.gameObject()->name();
    }
};

TEST_F(PhysicsRaycastTest, TheNearestColliderAlongTheRayIsHit) {
    MakeBox("far", {0, 0, 9.0f});
    MakeBox("near", {0, 0, 8.0f});
    MakeBox("aside", {3.0f, 0, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.1f, -10.0f}, kForward), "Lattice", 100.0f, hit));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    // The near plate's front face is at 8 - 0.01 = 7.99, and the ray starts at -10, which makes
    // 17.99. The far box was created first, so distance decides here and not age.
    EXPECT_NEAR(hit.distance, 17.99f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 7.99f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-6f);
}

TEST_F(PhysicsRaycastTest, OverlappingCellsAtOneDepthGoToTheOneCreatedFirst) {
    // Neighbouring cells overlap a little (negative spacing); the overlap is hit by both.
    MakeBox("first", {0.0f, 0, 9.0f});
    MakeBox("second", {0.98f, 0, 9.0f});
    // The first box covers x from -0.5 to 0.5 and the second from 0.48 to 1.48. So 0.49 lies in
    // both and age decides, while 0.6 lies only in the second.
    EXPECT_EQ(HitName({0.49f, 0, -10.0f}), "first");
    EXPECT_EQ(HitName({0.6f, 0, -10.0f}), "second");
    engine::World::Instance().DestroyAll();
    // Same places, opposite creation order: the winner must change with it.
    MakeBox("second", {0.98f, 0, 9.0f});
    MakeBox("first", {0.0f, 0, 9.0f});
    EXPECT_EQ(HitName({0.49f, 0, -10.0f}), "second");
    // A cell clearly nearer still wins over an older one.
    MakeBox("nearer", {0.49f, 0, 8.9f});
    EXPECT_EQ(HitName({0.49f, 0, -10.0f}), "nearer");
}

TEST_F(PhysicsRaycastTest, OnlyTheAskedLayerCounts) {
    MakeBox("cell", {0, 0, 9.0f}, "Lattice");
    MakeBox("shield", {0, 0, 1.0f}, "Default");
    // The shield stands in front of the cell at z = 1, yet a box on another layer does not block
    // the ray.
    EXPECT_EQ(HitName({0, 0, -10.0f}, "Lattice"), "cell");
    EXPECT_EQ(HitName({0, 0, -10.0f}, "Default"), "shield");
    EXPECT_EQ(HitName({0, 0, -10.0f}, ""), "shield");
    EXPECT_EQ(HitName({0, 0, -10.0f}, "UI"), "none");
}

TEST_F(PhysicsRaycastTest, MissesLeaveTheHitAlone) {
    BoxCollider* box = MakeBox("cell", {0, 0, 9.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10.0f}, kForward), "Lattice", 100.0f, hit));
    struct Case {
        const char* what;
        Vector3 from;
        float maxDistance;
    };
    // The cell spans x from -0.5 to 0.5 and z from 8.99 to 9.01. Its front is 18.99 from the usual
    // start, out of reach for 18; a ray that starts within the box or behind it does not count as
    // a hit either.
    const Case misses[] = {
        {"beside", {0.6f, 0, -10.0f}, 100.0f},
        {"too short", {0, 0, -10.0f}, 18.0f},
        {"starts inside", {0, 0, 9.0f}, 100.0f},
        {"starts beyond", {0, 0, 10.0f}, 100.0f},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        // Starts as a copy of a real hit, so a failed cast that cleared or changed the collider
        // would show.
        RaycastHit miss = hit;
        EXPECT_FALSE(Physics::Raycast(Ray(c.from, kForward), "Lattice", c.maxDistance, miss));
        EXPECT_EQ(miss.collider, hit.collider);
    }
    box->gameObject().SetActive(false);
    EXPECT_EQ(HitName({0, 0, -10.0f}), "none");
    // Switched on again so that the next miss can come only from the disabled component.
    box->gameObject().SetActive(true);
    box->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0, -10.0f}), "none");
}

TEST_F(PhysicsRaycastTest, CollidersScaleAndTurnWithTheirObject) {
    BoxCollider* box = MakeBox("bar", {0, 0, 5.0f}, "Lattice", {1.0f, 1.0f, 1.0f});
    // The bar now reaches 1.5 to each side in x but only 0.25 in y, so 1.4 hits and 0.4 misses.
    box->transform().SetLocalScale({3.0f, 0.5f, 1.0f});
    EXPECT_EQ(HitName({1.4f, 0, 0}), "bar");
    EXPECT_EQ(HitName({0, 0.4f, 0}), "none");
    // A quarter turn about z swaps the two: the long side now runs along y.
    box->transform().SetLocalEulerAngles({0, 0, 90.0f});
    EXPECT_EQ(HitName({1.4f, 0, 0}), "none");
    EXPECT_EQ(HitName({0, 1.4f, 0}), "bar");
    // The offset of 0.5 is scaled by 0.5 to 0.25, so the bar covers x from -0.5 to 0. That takes
    // in -0.2 and leaves out 0.2.
    box->SetCenter({0, 0.5f, 0});  // local x, local y: world -x after the turn
    EXPECT_EQ(HitName({-0.2f, 1.4f, 0}), "bar");
    EXPECT_EQ(HitName({0.2f, 1.4f, 0}), "none");
}

TEST_F(PhysicsRaycastTest, EachColliderIsPlacedThroughItsOwnParents) {
    // Two boards side by side, one turned and one scaled, with a cell each, and a free cell;
    // one cast meets all three kinds of parent.
    auto* turned = engine::GameObject::Create("turned");
    turned->transform().SetPosition({-3.0f, 0, 0});
    turned->transform().SetLocalEulerAngles({0, 0, 90.0f});
    auto* scaled = engine::GameObject::Create("scaled");
    scaled->transform().SetPosition({3.0f, 0, 0});
    scaled->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    BoxCollider* left = MakeBox("left", {0, 0, 0});
    left->gameObject().SetParent(turned, false);
    left->transform().SetLocalPosition({1.0f, 0, 9.0f});  // turned: world (-3, 1)
    BoxCollider* right = MakeBox("right", {0, 0, 0});
    right->gameObject().SetParent(scaled, false);
    right->transform().SetLocalPosition({1.0f, 0, 9.0f});  // scaled: world (5, 0), 2 wide
    MakeBox("free", {0, 0, 9.0f});
    // The misses lie where a box would be if its parent were ignored in part: without the turn the
    // left cell would sit at (-2, 0), and without the scale the right one would cover 3.5 to 4.5
    // and catch 3.9.
    const struct {
        Vector3 from;
        const char* hit;
    } cases[] = {
        {{-3.0f, 1.0f, -10.0f}, "left"}, {{-2.0f, 0, -10.0f}, "none"},
        {{5.9f, 0, -10.0f}, "right"},    {{3.9f, 0, -10.0f}, "none"},
        {{0.0f, 0.0f, -10.0f}, "free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(HitName(c.from), c.hit);
    }
}

TEST_F(PhysicsRaycastTest, AHitHandleGoesNullWhenTheColliderDies) {
    BoxCollider* box = MakeBox("cell", {0, 0, 9.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10.0f}, kForward), "Lattice", 100.0f, hit));
    engine::GameObject::DestroyImmediate(&box->gameObject());
    // The hit does not keep the collider alive. Its handle turns false, and gameObject() answers
    // null instead of a dangling pointer.
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.gameObject(), nullptr);
}

TEST_F(PhysicsRaycastTest, ThePointerRayFromTheMainCameraFindsTheTouchedCell) {
    auto* eye = engine::GameObject::Create("MainCamera");
    eye->transform().SetPosition({0, 0, -10.0f});
    // Half the visible height: 12.8 units over 1920 pixels gives 150 pixels per unit.
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Row 0 is the top row at y = 1, and each lower row lies 0.1 nearer to the camera.
            MakeBox(std::to_string(row) + "," + std::to_string(col),
                    {col - 1.0f, 1.0f - row, 9.0f - 0.1f * row});
        }
    }
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // 150 px per unit on 1080 x 1920; the screen centre is world (0, 0).
    struct Case {
        engine::Vector2 pointer;
        const char* cell;
    };
    // Pointer y grows downwards: (390, 810) is 150 pixels left of and above the centre, so world
    // (-1, 1), cell "0,0". At y = 1400 the ray passes about 2.9 units below the centre, under the
    // lowest row, which ends at -1.5.
    const Case cases[] = {
        {{540, 960}, "1,1"}, {{390, 810}, "0,0"}, {{690, 1110}, "2,2"}, {{540, 1400}, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        RaycastHit hit;
        const bool found =
            Physics::Raycast(camera->ScreenPointToRay(c.pointer), "Lattice", 100.0f, hit);
        EXPECT_EQ(found ? hit.gameObject()->name() : "none", c.cell);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "render_fixture.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

class RenderCameraTest : public rendertest::RenderTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RenderCameraTest, A720PixelSceneOn1080x1920Shows150PixelsPerUnit) {
    Camera* camera = MakeMainCamera();
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    // 100 px per unit of a 1280 px tall scene, scaled to the 1920 px viewport.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 150.0f);
    // 1080 / 150 = 7.2 units across and 1920 / 150 = 12.8 units up, twice the orthographic size of
    // 6.4.
    const engine::Bounds view = camera->viewBounds();
    EXPECT_NEAR(view.size.x, 7.2f, 1e-4f);
    EXPECT_NEAR(view.size.y, 12.8f, 1e-4f);
}

TEST_F(RenderCameraTest, WorldToScreenMapsTheSceneOntoTheViewport) {
    const Camera* camera = MakeMainCamera();
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // For the last row, x is 540 + 1 * 150 = 690, y is 960 + 2 * 150 = 1260, and z is 9 - (-10) =
    // 19.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {540.0f, 960.0f, 10.0f}},
        {{3.6f, 6.4f, 0.0f}, {1080.0f, 0.0f, 10.0f}},
        {{-3.6f, -6.4f, 5.0f}, {0.0f, 1920.0f, 15.0f}},
        {{1.0f, -2.0f, 9.0f}, {690.0f, 1260.0f, 19.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(RenderCameraTest, RoundTripsKeepDepthOnALandscapeOutputAndAMovedCamera) {
    engine::Screen::SetFallbackOutputSize(1920, 1200);  // a 900 px column in the middle
    const Camera* camera = MakeMainCamera({2.0f, -1.0f, -10.0f});
    EXPECT_FLOAT_EQ(camera->pixelRect().x, 510.0f);
    ExpectNear(camera->WorldToScreenPoint({2.0f, -1.0f, 0.0f}), {960.0f, 600.0f, 10.0f});
    for (const Vector3 world : {Vector3{0.3f, 4.1f, 9.0f}, Vector3{-3.0f, -5.5f, 2.5f}}) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    }
}

TEST_F(RenderCameraTest, ScreenPointToRayStartsOnTheCameraPlaneAndLooksAlongZ) {
    const Camera* camera = MakeMainCamera();
    // The reverse of the mapping: (690 - 540) / 150 = 1 and (960 - 1260) / 150 = -2, with z taken
    // from the camera.
    const engine::Ray ray = camera->ScreenPointToRay(Vector2{690.0f, 1260.0f});
    ExpectNear(ray.origin, {1.0f, -2.0f, -10.0f});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
}

TEST_F(RenderCameraTest, CamerasAreFoundByNodeNameAndListedByDepth) {
    Camera* main = MakeMainCamera();
    auto* uiNode = engine::GameObject::Create("UICamera");
    Camera* ui = uiNode->AddComponent<Camera>();
    ui->SetDepth(5.0f);
    main->SetDepth(1.0f);
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::Find("UICamera"), ui);
    EXPECT_EQ(Camera::Find("Nobody"), nullptr);
    // Lower depth comes first: 1 before 5.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, ui}));
    // A camera on an inactive node drops out of both the main lookup and the list.
    main->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
}

TEST_F(RenderCameraTest, AZeroSizedScreenGivesNoScaleAndNoNonsense) {
    engine::Screen::SetFallbackOutputSize(0, 0);
    const Camera* camera = MakeMainCamera();
    EXPECT_EQ(camera->pixelsPerUnit(), 0.0f);
    // With a scale of 0 there is nothing to divide by, so x and y fall back to the camera's own;
    // depth still counts, 3 - 10 = -7.
    ExpectNear(camera->ScreenToWorldPoint({100.0f, 100.0f, 3.0f}), {0.0f, 0.0f, -7.0f});
}

}  // namespace

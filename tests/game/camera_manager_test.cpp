#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "fx_presentation_fixture.h"
#include "manager/TzCameraManager.h"

namespace Tezmo::presentationtest {
namespace {

// Measured in canvas units, where one world unit is 150, so it is looser than a tolerance for
// world positions.
constexpr float kTolerance = 1e-3f;

// The battle's layout: the world camera at the origin showing 7.2 units across, the UI
// camera over the 1080 x 1920 view root. One world unit is 150 canvas units.
class CameraManagerTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::RegisterUiComponents();
        // The canvas node is the view root whose local space the results are given in.
        engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    static TzCameraManager& Cameras() { return GameFacade::Instance().TzCameraManager(); }
    static engine::GameObject* Make(const char* name) {
        // The std::string makes the + a concatenation; two plain C strings cannot be added.
        return engine::Templates::Instance().Instantiate(std::string("Prefabs/camera/") + name);
    }
    static void ExpectPoint(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance);
        EXPECT_NEAR(actual.y, expected.y, kTolerance);
    }
};

struct ConversionCase {
    engine::Vector3 world;
    engine::Vector2 canvas;
};

// The camera shows 7.2 x 12.8 units, so the corner (3.6, 6.4) maps to 3.6 * 150 = 540 and 6.4 *
// 150 = 960, half of the 1080 x 1920 canvas.
const ConversionCase kConversions[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},         {{1.0f, 2.0f, 0.0f}, {150.0f, 300.0f}},
    {{-3.6f, -6.4f, 0.0f}, {-540.0f, -960.0f}},  // bottom-left corner of the screen
    {{3.6f, 6.4f, -0.9f}, {540.0f, 960.0f}},     // top-right; depth does not move it
    {{0.5f, -1.0f, 2.0f}, {75.0f, -150.0f}},
};

TEST_F(CameraManagerTest, ConvertsWorldPositionsIntoTheViewRoot) {
    Make("MainCamera");
    Make("UICamera");
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y);
        ExpectPoint(Cameras().ConvertToCanvasSpace(c.world), c.canvas);
    }
}

TEST_F(CameraManagerTest, TheConversionDoesNotDependOnTheWindowSize) {
    // A smaller window of the same 9:16 shape must give the same canvas values, as they are not
    // window pixels.
    engine::Screen::SetFallbackOutputSize(720, 1280);
    Make("MainCamera");
    Make("UICamera");
    for (const ConversionCase& c : kConversions)
        ExpectPoint(Cameras().ConvertToCanvasSpace(c.world), c.canvas);
}

TEST_F(CameraManagerTest, OnEveryAspectAConvertedPointLandsOnTheWorldPointsPixel) {
    // What the focus markers and the coins' flight rely on: a marker placed at the converted
    // point covers the monster, and a screen point read through the UI camera is the pixel
    // the canvas draws there.
    for (auto [w, h] : {std::pair{1080, 2340}, std::pair{1080, 2520}, std::pair{1536, 2048},
                        std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        engine::Screen::SetFallbackOutputSize(w, h);
        engine::GameObject* mainNode = Make("MainCamera");
        engine::GameObject* uiNode = Make("UICamera");
        const engine::Camera* main = mainNode->GetComponent<engine::Camera>();
        const engine::Camera* ui = uiNode->GetComponent<engine::Camera>();
        for (const engine::Vector3 world :
             {engine::Vector3{0.0f, 0.0f, 0.0f}, engine::Vector3{2.5f, -4.0f, 1.0f},
              engine::Vector3{-3.0f, 5.5f, 0.0f}}) {
            const engine::Vector3 pixel = main->WorldToScreenPoint(world);
            const engine::Vector2 canvas = Cameras().ConvertToCanvasSpace(world);
            const engine::Vector2 drawn = engine::Canvas::CanvasToScreen(canvas);
            EXPECT_NEAR(drawn.x, pixel.x, 0.01f);
            EXPECT_NEAR(drawn.y, pixel.y, 0.01f);
            const engine::Vector3 seen = ui->WorldToScreenPoint({canvas.x, canvas.y, 0.0f});
            EXPECT_NEAR(seen.x, pixel.x, 0.01f);
            EXPECT_NEAR(seen.y, pixel.y, 0.01f);
        }
        engine::GameObject::DestroyImmediate(mainNode);
        engine::GameObject::DestroyImmediate(uiNode);
    }
}

TEST_F(CameraManagerTest, AMovedWorldCameraShiftsTheResult) {
    Make("MainCamera")->transform().SetPosition({1.0f, -2.0f, -10.0f});
    Make("UICamera");
    // Relative to the camera the point is at (1 - 1, 2 + 2) = (0, 4), which gives (0, 600).
    ExpectPoint(Cameras().ConvertToCanvasSpace({1.0f, 2.0f, 0.0f}), {0.0f, 600.0f});
}

TEST_F(CameraManagerTest, TheResultIsInTheViewRootsOwnSpace) {
    Make("MainCamera");
    Make("UICamera");
    engine::GameObject* canvas = GameFacade::Instance().TzUIManager().GetCanvas();
    canvas->transform().SetPosition({100.0f, 50.0f, 0.0f});
    // The unshifted result (150, 300) less the canvas position (100, 50) leaves (50, 250).
    ExpectPoint(Cameras().ConvertToCanvasSpace({1.0f, 2.0f, 0.0f}), {50.0f, 250.0f});
}

TEST_F(CameraManagerTest, CamerasAreFoundByNameAndLookedUpAgainWhenGone) {
    engine::GameObject* main = Make("MainCamera");
    Make("UICamera");
    EXPECT_EQ(Cameras().MainCamera(), main->GetComponent<engine::Camera>());
    EXPECT_EQ(Cameras().UICamera()->gameObject().name(), "UICamera");
    EXPECT_FALSE(Cameras().UICamera()->renderWorld());

    // DestroyImmediate takes effect before the next line, so the manager must notice that the
    // camera it found earlier is gone and return null.
    engine::GameObject::DestroyImmediate(main);
    EXPECT_EQ(Cameras().MainCamera(), nullptr);
    engine::GameObject* again = Make("MainCamera");
    EXPECT_EQ(Cameras().MainCamera(), again->GetComponent<engine::Camera>());
}

TEST_F(CameraManagerTest, AMissingCameraIsLoggedAndGivesTheOrigin) {
    {
        // The inner scope ends this capture before the second half opens its own, so each half
        // reads only its own messages.
        engine::LogCapture log;
        Make("UICamera");
        ExpectPoint(Cameras().ConvertToCanvasSpace({1.0f, 2.0f, 0.0f}), {0.0f, 0.0f});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no camera named MainCamera"));
    }
    // Swaps which camera is missing: the UI camera goes and the main camera arrives, so the second
    // half fails on the other lookup.
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("UICamera"));
    Make("MainCamera");
    engine::LogCapture log;
    ExpectPoint(Cameras().ConvertToCanvasSpace({1.0f, 2.0f, 0.0f}), {0.0f, 0.0f});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no camera named UICamera"));
}

}  // namespace
}  // namespace Tezmo::presentationtest

#include <algorithm>

#include <gtest/gtest.h>

#include "common/Camera2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "fx_presentation_fixture.h"

namespace Tezmo::presentationtest {
namespace {

class Camera2DTest : public PresentationTest {
protected:
    // Adding Camera2D already fits the camera once with the default width, so the new width takes
    // effect only through the explicit OnResolutionChanged call.
    static engine::Camera* MakeCamera(float sceneWidth) {
        engine::GameObject* node = engine::GameObject::Create("MainCamera");
        auto* camera = node->AddComponent<engine::Camera>();
        auto* fit = node->AddComponent<Camera2D>();
        fit->_sceneWidth = sceneWidth;
        fit->OnResolutionChanged();
        return camera;
    }
};

TEST_F(Camera2DTest, TheSizeFitsTheSceneWidthAcrossTheScreen) {
    struct Case {
        float sceneWidth, screenWidth, screenHeight, size;
    };
    for (const Case& c :
         {Case{720, 1080, 1920, 6.4f}, Case{720, 540, 960, 6.4f}, Case{720, 720, 1280, 6.4f},
          Case{1080, 1080, 1920, 9.6f}, Case{720, 1080, 2340, 7.8f}, Case{720, 1080, 2520, 8.4f},
          Case{720, 0, 1920, 0.0f}, Case{720, 1080, 0, 0.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.sceneWidth << " on " << c.screenWidth << " x " << c.screenHeight);
        EXPECT_NEAR(Camera2D::OrthographicSizeFor(c.sceneWidth, c.screenWidth, c.screenHeight),
                    c.size, 1e-5f);
    }
}

TEST_F(Camera2DTest, SizesItsCameraOnCreation) {
    engine::GameObject* node = engine::GameObject::Create("cam");
    auto* camera = node->AddComponent<engine::Camera>();
    // The camera is added first because Camera2D looks for it as soon as it is created.
    node->AddComponent<Camera2D>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.4f);
    // Exactly 7.2 world units across the screen.
    EXPECT_NEAR(camera->viewBounds().size.x, 7.2f, 1e-4f);
}

TEST_F(Camera2DTest, ScreensWiderThanNineBySixteenKeepTheSceneHeight) {
    struct Case {
        float screenWidth, screenHeight, size;
    };
    // A tablet, a square window and a landscape one: the 12.8 units of a 720 px scene's 9:16
    // height fit top to bottom and more than 7.2 units show across.
    for (const Case& c : {Case{1536, 2048, 6.4f}, Case{1080, 1080, 6.4f}, Case{1920, 1080, 6.4f}}) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
        EXPECT_NEAR(Camera2D::OrthographicSizeFor(720, c.screenWidth, c.screenHeight), c.size,
                    1e-5f);
    }
}

TEST_F(Camera2DTest, TheMainCameraTemplateShowsTheSceneWidth) {
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& c : {Case{1080, 1920, 6.4f}, Case{540, 960, 6.4f}, Case{1080, 2340, 7.8f},
                          Case{1536, 2048, 6.4f}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Screen::SetFallbackOutputSize(c.width, c.height);
        engine::GameObject* node =
            engine::Templates::Instance().Instantiate("Prefabs/camera/MainCamera");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->name(), "MainCamera");
        auto* camera = node->GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-5f);
        // The scene's 7.2 units span the screen's width, or its 9:16 part on a tablet.
        const float across = std::min(static_cast<float>(engine::Screen::width()),
                                      engine::Screen::height() * 9.0f / 16.0f);
        EXPECT_NEAR(camera->pixelsPerUnit() * 7.2f, across, 0.01f);
        engine::GameObject::DestroyImmediate(node);
    }
}

TEST_F(Camera2DTest, FollowsTheScreenWhenItChangesSize) {
    engine::Screen::SetFallbackOutputSize(1080, 1920);
    engine::Camera* camera = MakeCamera(720);
    ASSERT_NEAR(camera->orthographicSize(), 6.4f, 1e-5f);
    engine::Screen::SetFallbackOutputSize(1080, 2340);  // the window is made taller
    Frame();
    EXPECT_NEAR(camera->orthographicSize(), 7.8f, 1e-5f);
}

TEST_F(Camera2DTest, AZeroSizedScreenIsSkipped) {
    engine::Camera* camera = MakeCamera(720);
    ASSERT_FLOAT_EQ(camera->orthographicSize(), 6.4f);

    engine::Screen::SetFallbackOutputSize(0, 0);
    engine::LogCapture log;
    camera->gameObject().GetComponent<Camera2D>()->OnResolutionChanged();
    // The formula gives 0 for such a screen, but the component keeps its last size and logs a
    // warning.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.4f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Camera2D: screen is 0 x 0"));

    engine::Screen::SetFallbackOutputSize(540, 960);
    camera->gameObject().GetComponent<Camera2D>()->OnResolutionChanged();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.4f);
}

TEST_F(Camera2DTest, AWiderSceneWidthShowsMore) {
    engine::Camera* camera = MakeCamera(1080);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
}

TEST_F(Camera2DTest, WithoutACameraItOnlyLogs) {
    engine::LogCapture log;
    // The warning comes from adding the component, so the log capture is opened first.
    engine::GameObject::Create("empty")->AddComponent<Camera2D>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Camera2D: no camera on empty"));
}

}  // namespace
}  // namespace Tezmo::presentationtest

#include <gtest/gtest.h>

#include "common/CoverScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "fx_presentation_fixture.h"

namespace Tezmo::presentationtest {
namespace {

class CoverScreenTest : public PresentationTest {};

TEST_F(CoverScreenTest, TheScaleIsTheLargerRatioAndNeverShrinks) {
    struct Case {
        float spriteW, spriteH, viewW, viewH, scale;
    };
    for (const Case& c : {Case{8, 14, 7.2f, 12.8f, 1.0f}, Case{8, 14, 9.6f, 12.8f, 1.2f},
                          Case{8, 14, 7.2f, 16.8f, 1.2f}, Case{8, 14, 16, 14, 2.0f},
                          Case{0, 14, 9.6f, 12.8f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.viewW << " x " << c.viewH);
        EXPECT_NEAR(CoverScreen::ScaleToCover(c.spriteW, c.spriteH, c.viewW, c.viewH), c.scale,
                    1e-5f);
    }
}

TEST_F(CoverScreenTest, TheBattleBackgroundCoversWhatTheCameraSeesOnEveryAspect) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1080, 2520},
                        std::pair{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        engine::Screen::SetFallbackOutputSize(w, h);
        engine::GameObject* camera =
            engine::Templates::Instance().Instantiate("Prefabs/camera/MainCamera");
        engine::GameObject* background =
            engine::Templates::Instance().Instantiate("Prefabs/background/background1");
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(background, nullptr);
        Frames(2);
        const engine::Bounds view = camera->GetComponent<engine::Camera>()->viewBounds();
        const engine::Bounds art = background->GetComponent<engine::SpriteRenderer>()->bounds();
        EXPECT_LE(art.min().x, view.min().x + 1e-4f);
        EXPECT_GE(art.max().x, view.max().x - 1e-4f);
        EXPECT_LE(art.min().y, view.min().y + 1e-4f);
        EXPECT_GE(art.max().y, view.max().y - 1e-4f);
        EXPECT_GE(background->transform().localScale().x, 1.0f);
        engine::GameObject::DestroyImmediate(background);
        engine::GameObject::DestroyImmediate(camera);
    }
}

}  // namespace
}  // namespace Tezmo::presentationtest

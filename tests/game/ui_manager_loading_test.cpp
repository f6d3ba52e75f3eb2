#include <gtest/gtest.h>

#include <memory>

#include "GameStartup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "manager/GameFacade.h"
#include "third/ResourcesManager.h"
#include "ui/mediator/LoadingMediator.h"
#include "ui/view/LoadingUI.h"

namespace Tezmo {
namespace {

using kit::kDelta;

class LoadingUITest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterGameComponents();
        // The view needs a canvas to sit under; a persistent one also survives a scene switch.
        engine::GameObject::Create("Canvas")->MarkPersistent();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        // The views are released while the engine that runs their objects still exists, and the
        // facade goes last because its UI manager is used here.
        GameFacade::Instance().TzUIManager().OnRelease();
        _engine.reset();
        ResourcesManager::Instance().OnRelease();
        GameFacade::DestroyInstance();
    }
    void Frame() { _engine->Frame(kDelta); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    static TzUIManager& UI() { return GameFacade::Instance().TzUIManager(); }
    static LoadingUI* View() { return dynamic_cast<LoadingUI*>(UI().GetUI(UIType::LoadingUI)); }
    // A pending async load is the sign that the home scene was asked for; the tests do not need
    // the scene to finish loading.
    static bool SwitchRequested() {
        return GameFacade::Instance().TzSceneManager().Async() != nullptr;
    }

    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(LoadingUITest, TheTemplateMakesAnEmptyBarWithItsLabel) {
    UI().OpenUI(UIType::LoadingUI);
    LoadingUI* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShowType(), ShowType::HideOther);
    // Checked with ASSERT because the next line goes through the reference.
    ASSERT_TRUE(view->_progress);
    EXPECT_FLOAT_EQ(view->_progress->fillAmount(), 0.0f);
    ASSERT_TRUE(view->_perLabel);
    EXPECT_EQ(view->_perLabel->name(), "per");
    // Opening the view must also register its mediator under the view's type name, bound to this
    // same view.
    auto mediator =
        GameFacade::Instance().TzMvcFacade().RetrieveMediatorAs<LoadingMediator>("LoadingUI");
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->View(), view);
}

TEST_F(LoadingUITest, TheBarFillsOverTwoSecondsThenTheHomeSceneIsLoaded) {
    UI().OpenUI(UIType::LoadingUI);
    LoadingUI* view = View();
    ASSERT_NE(view, nullptr);

    // 60 frames are one second, half of the fill time. A linear bar would stand at 0.5, so more
    // than that proves the easing.
    Frames(60);
    EXPECT_GT(view->_progress->fillAmount(), 0.5f);  // eased: faster at first
    EXPECT_LT(view->_progress->fillAmount(), 1.0f);
    // Now 115 frames, about 1.92 s: just short of the end, so the bar is not full and no switch
    // may have been asked for.
    Frames(55);
    EXPECT_LT(view->_progress->fillAmount(), 1.0f);
    EXPECT_FALSE(SwitchRequested());

    int frames = 0;
    // The limit of 10 frames, 125 in total or about 2.08 s, allows for rounding but makes a
    // missing switch fail instead of looping forever.
    while (!SwitchRequested() && frames < 10) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(SwitchRequested());
    EXPECT_FLOAT_EQ(view->_progress->fillAmount(), 1.0f);
    EXPECT_EQ(GameFacade::Instance().TzSceneManager().Async()->sceneName(), "main");
}

TEST_F(LoadingUITest, StoppedGameTimeHoldsTheBar) {
    UI().OpenUI(UIType::LoadingUI);
    engine::Time::SetTimeScale(0.0f);
    // Three seconds of frames would be more than enough to fill the bar if it ran on real time.
    Frames(180);
    EXPECT_FLOAT_EQ(View()->_progress->fillAmount(), 0.0f);
    EXPECT_FALSE(SwitchRequested());
}

}  // namespace
}  // namespace Tezmo

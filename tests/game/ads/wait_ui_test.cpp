#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "advertise/AdComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "kit/TestConstants.h"
#include "manager/GameFacade.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"
#include "ui/mediator/WaitMediator.h"
#include "ui/view/WaitUI.h"

namespace Tezmo {
namespace {

using kit::kDelta;

class WaitUITest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        RegisterResourceComponents();
        RegisterAdComponents();
        engine::RegisterUiComponents();
        engine::RegisterAnimComponents();
        engine::GameObject::Create("Canvas")->MarkPersistent();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        UI().OnRelease();
        _engine.reset();
        ResourcesManager::Instance().OnRelease();
        GameFacade::DestroyInstance();
    }
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / kDelta + 0.5f);
        for (int i = 0; i < frames; ++i)
            _engine->Frame(kDelta);
    }
    static TzUIManager& UI() { return GameFacade::Instance().TzUIManager(); }
    static WaitUI* View() { return dynamic_cast<WaitUI*>(UI().GetUI(UIType::WaitUI)); }
    static bool Shown() {
        const WaitUI* view = View();
        return view && view->gameObject().activeSelf() && !view->IsHiding();
    }

    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(WaitUITest, TheTemplateMakesANormalViewWithItsIndicator) {
    UI().OpenUI(UIType::WaitUI, {true, true});
    WaitUI* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetShowType(), ShowType::Normal);
    EXPECT_FLOAT_EQ(view->delayTime, 15.0f);
    ASSERT_TRUE(view->_graphic);
    EXPECT_EQ(view->_graphic->name(), "spinner");
    EXPECT_TRUE(view->IsAutoClosing());
    const engine::GameObject* blocker = view->gameObject().FindChild("blocker");
    ASSERT_NE(blocker, nullptr);
    const auto* dim = blocker->GetComponent<engine::Image>();
    ASSERT_NE(dim, nullptr) << "a dim blocker over the screen";
    EXPECT_TRUE(dim->raycastTarget());

    WaitMediator mediator("WaitUI", view);
    EXPECT_EQ(mediator.View(), view);
}

// A video may take seconds to come: the indicator is drawn and turns, also while game time
// is stopped, so the wait never looks like a frozen dark screen.
TEST_F(WaitUITest, TheIndicatorIsDrawnAndTurnsWhileGameTimeIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    UI().OpenUI(UIType::WaitUI, {true, true});
    Seconds(0.1f);
    const engine::GameObject* spinner = View()->_graphic.Get();
    ASSERT_NE(spinner, nullptr);
    const auto* image = spinner->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite(), "Texture/effect/wait_spinner");
    EXPECT_TRUE(image->enabled());
    const float before = spinner->transform().localEulerAngles().z;
    Seconds(0.25f);
    const float after = spinner->transform().localEulerAngles().z;
    EXPECT_GT(std::fabs(after - before), 1.0f) << before << " -> " << after;
}

// No video came: the end of the wait says so, in place of the indicator, and the view still
// closes at its delay.
TEST_F(WaitUITest, WhenNoVideoComesItClosesWithANotice) {
    UI().OpenUI(UIType::WaitUI, {true, true});
    WaitUI* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_notice);
    EXPECT_FALSE(view->IsNoticeShown());
    Seconds(view->delayTime - WaitUI::NoticeSeconds - 0.2f);
    EXPECT_FALSE(view->IsNoticeShown());
    EXPECT_TRUE(view->_graphic->activeInHierarchy());
    Seconds(0.4f);
    EXPECT_TRUE(view->IsNoticeShown());
    EXPECT_FALSE(view->_graphic->activeInHierarchy());
    const engine::GameObject* label = view->_notice->FindChild("label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<engine::Text>(), nullptr);
    Seconds(WaitUI::NoticeSeconds);
    EXPECT_FALSE(Shown());
    // Opened again for the next video: the indicator, not the old notice.
    UI().OpenUI(UIType::WaitUI, {true, true});
    Seconds(0.1f);
    EXPECT_FALSE(View()->IsNoticeShown());
    EXPECT_TRUE(View()->_graphic->activeInHierarchy());
}

TEST_F(WaitUITest, ItClosesItselfAfterItsDelayOfRealTimeWhileGameTimeIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    UI().OpenUI(UIType::WaitUI, {true, true});
    // 14.8 s is just short of the delay, and 0.4 s more makes 15.2 s, just past it.
    Seconds(14.8f);
    EXPECT_TRUE(Shown());
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(View()->IsAutoClosing());
    // Hiding takes a few frames; only after them is the object inactive and off the list of shown
    // views.
    Seconds(0.1f);
    EXPECT_FALSE(View()->gameObject().activeSelf());
    EXPECT_TRUE(UI().GetShowUIs().empty());
}

TEST_F(WaitUITest, ShowingItAgainRestartsTheDelay) {
    UI().OpenUI(UIType::WaitUI, {true, true});
    Seconds(10.0f);
    UI().OpenUI(UIType::WaitUI, {true, true});
    Seconds(10.0f);
    EXPECT_TRUE(Shown()) << "20 s after the first show, 10 s after the second";
    Seconds(5.2f);
    EXPECT_FALSE(Shown());
}

TEST_F(WaitUITest, HidingItStopsTheAutoClose) {
    UI().OpenUI(UIType::WaitUI, {true, true});
    Seconds(1.0f);
    UI().HideUI(UIType::WaitUI);
    EXPECT_FALSE(View()->IsAutoClosing());
    Seconds(1.0f);
    // Opened again later: a full delay from then, not what was left of the first.
    UI().OpenUI(UIType::WaitUI, {true, true});
    // A timer left from the first opening would fire 13 s after this one, so being shown at 14 s
    // proves a fresh delay, which ends before 15.2 s.
    Seconds(14.0f);
    EXPECT_TRUE(Shown());
    Seconds(1.2f);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Tezmo

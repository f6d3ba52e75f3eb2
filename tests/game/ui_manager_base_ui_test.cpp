#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "kit/TestConstants.h"
#include "ui/BaseUI.h"

namespace Tezmo {
namespace {

using kit::kDelta;

// The smallest concrete view: it adds just the two type answers, so what the tests see is BaseUI's
// own behaviour.
class PlainView : public BaseUI {
public:
    UIType GetUIType() const override { return UIType::WaitUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
};

class BaseUITest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        engine::GameObject* node = engine::GameObject::Create("WaitUI");
        // A scale other than 1 shows that the clips work relative to the view's own scale and
        // return to it, not to 1.
        node->transform().SetLocalScale({2, 2, 2});
        _view = node->AddComponent<PlainView>();
    }
    void TearDown() override {
        // The time scale is static state, so a test that stops time would otherwise stop it for
        // the next one too.
        engine::Time::SetTimeScale(1.0f);
        _engine.reset();
    }
    void Frame() { _engine->Frame(kDelta); }
    // Frames until `seconds` of real (unscaled) time have passed since now.
    void RunForReal(double seconds) {
        // The small margin keeps rounding in the summed frame times from costing one extra frame.
        const double end = engine::Time::unscaledTime() + seconds - 1e-6;
        while (engine::Time::unscaledTime() < end)
            Frame();
    }
    bool Active() const { return _view->gameObject().activeSelf(); }
    float Scale() const { return _view->transform().localScale().x; }

    std::unique_ptr<engine::Engine> _engine;
    PlainView* _view = nullptr;
};

// Even without a Put clip the hide is not immediate, so callers still see the view active and
// hiding until a frame has run.
TEST_F(BaseUITest, AViewWithoutClipsShowsAtOnceAndGoesInTheNextFrame) {
    _view->gameObject().SetActive(false);
    _view->Show({});
    EXPECT_TRUE(Active());
    EXPECT_FALSE(_view->HasAnimation());
    _view->Hide();
    EXPECT_TRUE(Active());
    EXPECT_TRUE(_view->IsHiding());
    Frame();
    EXPECT_FALSE(Active());
    EXPECT_FALSE(_view->IsHiding());
}

TEST_F(BaseUITest, PutRunsOnRealTimeSoAViewStillGoesWhileGameTimeIsStopped) {
    _view->SetClip(BaseUI::PutClip, 0.5f);
    // With game time at zero, progress in this test can come only from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    _view->Hide();
    RunForReal(0.4);
    EXPECT_TRUE(Active());
    EXPECT_LT(Scale(), 2.0f);  // shrinking while it goes
    // 0.4 s plus 0.15 s passes the 0.5 s clip. The shrunken scale must be put back once the view
    // has gone, or the next show would start from the wrong size.
    RunForReal(0.15);
    EXPECT_FALSE(Active());
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(BaseUITest, ShowCancelsAHideThatIsStillPending) {
    _view->SetClip(BaseUI::PutClip, 0.5f);
    _view->Hide();
    RunForReal(0.2);
    _view->Show({});
    EXPECT_FALSE(_view->IsHiding());
    // Waiting well past the 0.5 s of the cancelled hide proves that it does not fire late and
    // switch the view off.
    RunForReal(1.0);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(BaseUITest, ASecondHideWhileOneIsPendingKeepsTheFirstTiming) {
    _view->SetClip(BaseUI::PutClip, 0.5f);
    _view->Hide();
    RunForReal(0.3);
    _view->Hide();
    // 0.3 s plus 0.25 s is past the first hide's 0.5 s. Had the second call restarted the clip,
    // the view would stay until 0.8 s.
    RunForReal(0.25);
    EXPECT_FALSE(Active());
}

TEST_F(BaseUITest, PopGrowsTheViewBackToItsOwnScale) {
    _view->SetClip(BaseUI::PopClip, 0.3f);
    _view->Show({});
    // Pop starts at 0.8 of the view's own scale, here 0.8 * 2 = 1.6, and this is already set when
    // Show returns.
    EXPECT_NEAR(Scale(), 1.6f, 1e-4);
    RunForReal(0.15);
    EXPECT_GT(Scale(), 1.6f);
    EXPECT_LT(Scale(), 2.0f);
    RunForReal(0.2);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(BaseUITest, ReleaseDestroysTheViewAtTheEndOfTheFrame) {
    // The Ref turns false once its object is destroyed, so it can be tested where the raw pointer
    // would dangle.
    engine::Ref<BaseUI> view(_view);
    _view->Release();
    EXPECT_TRUE(view);
    Frame();
    EXPECT_FALSE(view);
}

TEST_F(BaseUITest, ClipsAreReadFromTheTemplateFields) {
    engine::LogCapture log;
    // The text in place of a number for Put must cost only that clip: it is logged and its length
    // stays 0, while Pop is still read.
    BaseUI::LoadFields(*_view, nlohmann::json::parse(R"({"_clips": {"Pop": 0.25, "Put": "x"}})"));
    EXPECT_FLOAT_EQ(_view->ClipLength(BaseUI::PopClip), 0.25f);
    EXPECT_FLOAT_EQ(_view->ClipLength(BaseUI::PutClip), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "clip 'Put' has no length"));
    EXPECT_TRUE(_view->HasAnimation());
}

}  // namespace
}  // namespace Tezmo

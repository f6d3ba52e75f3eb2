#include <gtest/gtest.h>

#include "engine/backend/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

namespace {

using engine::RectF;
using engine::RectTransform;
using engine::Vector2;

// Non-fatal checks report every wrong component at once, so a shifted rectangle can be told from a
// resized one.
void ExpectRect(const RectF& actual, const RectF& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
    EXPECT_NEAR(actual.h, expected.h, tolerance);
}

struct RectLayoutCase {
    // Becomes the test name, so it must stay unique after spaces and punctuation turn into
    // underscores.
    const char* what;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    // Added to the span between the anchors. With equal anchors it is the size itself; with a full
    // stretch a negative value leaves margins, as -40 on a width of 1080 gives 1040.
    Vector2 sizeDelta;
    RectF canvasRect;  // top-left origin, y down, canvas units
};

class UiLayoutTest : public uitest::UiTest, public ::testing::WithParamInterface<RectLayoutCase> {};

TEST_P(UiLayoutTest, PlacesTheRectangleOnTheReferenceCanvas) {
    const RectLayoutCase& c = GetParam();
    auto* canvas = MakeCanvas();
    auto* node = engine::GameObject::Create("node", canvas);
    auto& rect = RectTransform::Of(*node);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);

    ExpectRect(rect.CanvasRect(), c.canvasRect);
    EXPECT_NEAR(rect.anchoredPosition().x, c.anchoredPosition.x, 0.01f);
    EXPECT_NEAR(rect.anchoredPosition().y, c.anchoredPosition.y, 0.01f);
    // The bare viewport is the reference rectangle itself.
    ExpectRect(rect.ScreenRect(), c.canvasRect);
    // The Transform holds the pivot's place, so world and local positions agree with the rect.
    const RectF r = c.canvasRect;
    const Vector2 pivotCanvas{r.x + c.pivot.x * r.w - 540.0f,
                              960.0f - (r.y + (1 - c.pivot.y) * r.h)};
    EXPECT_NEAR(node->transform().position().x, pivotCanvas.x, 0.01f);
    EXPECT_NEAR(node->transform().position().y, pivotCanvas.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutTest,
    ::testing::Values(
        RectLayoutCase{"centred",
                       {0.5f, 0.5f},
                       {0.5f, 0.5f},
                       {0.5f, 0.5f},
                       {0, 0},
                       {200, 100},
                       {440, 910, 200, 100}},
        RectLayoutCase{
            "full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        RectLayoutCase{"stretch with margins",
                       {0, 0},
                       {1, 1},
                       {0.5f, 0.5f},
                       {0, 0},
                       {-40, -100},
                       {20, 50, 1040, 1820}},
        RectLayoutCase{
            "top-left corner", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {300, 120}, {30, 40, 300, 120}},
        RectLayoutCase{"bottom-right corner",
                       {1, 0},
                       {1, 0},
                       {1, 0},
                       {-10, 20},
                       {100, 50},
                       {970, 1850, 100, 50}},
        RectLayoutCase{
            "top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-100, 140}, {50, 80, 980, 140}},
        RectLayoutCase{"pivot at the bottom",
                       {0.5f, 0},
                       {0.5f, 0},
                       {0.5f, 0},
                       {0, 120},
                       {400, 160},
                       {340, 1640, 400, 160}},
        RectLayoutCase{
            "left column", {0, 0}, {0.25f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 270, 1920}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

struct ScreenCase {
    int width;
    int height;
    RectF viewport;  // the portrait part of the output
    Vector2 canvas;  // the root canvas's size in canvas units
};

class UiScreenTest : public uitest::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UiScreenTest, KeepsTheReferenceRectangleWholeOnEveryAspect) {
    const ScreenCase& c = GetParam();
    const RectF viewport = engine::PortraitViewport(c.width, c.height);
    ExpectRect(viewport, c.viewport);
    const Vector2 canvas = engine::Canvas::SizeFor(viewport);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.05f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.05f);
    // One canvas unit is the same number of pixels across and down.
    const float s = c.viewport.w / c.canvas.x;
    EXPECT_NEAR(engine::Canvas::ScaleFor(viewport), c.viewport.h / c.canvas.y, 1e-4f);
    auto* root = MakeCanvas();
    auto* node = MakeRect(root, "node", {-240, 460}, {200, 100});
    const float left = c.canvas.x * 0.5f - 240 - 100;
    const float top = c.canvas.y * 0.5f - 460 - 50;
    ExpectRect(RectTransform::Of(*node).ScreenRect(viewport),
               {c.viewport.x + left * s, c.viewport.y + top * s, 200 * s, 100 * s}, 0.05f);
    const Vector2 back = engine::Canvas::ScreenToCanvas(
        engine::Canvas::CanvasToScreen({-240, 460}, viewport), viewport);
    EXPECT_NEAR(back.x, -240, 0.01f);
    EXPECT_NEAR(back.y, 460, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UiScreenTest,
    ::testing::Values(ScreenCase{1080, 1920, {0, 0, 1080, 1920}, {1080, 1920}},
                      ScreenCase{540, 960, {0, 0, 540, 960}, {1080, 1920}},
                      ScreenCase{1080, 2340, {0, 0, 1080, 2340}, {1080, 2340}},  // 9:19.5
                      ScreenCase{720, 1680, {0, 0, 720, 1680}, {1080, 2520}},    // 9:21
                      ScreenCase{1536, 2048, {0, 0, 1536, 2048}, {1440, 1920}},  // 3:4
                      ScreenCase{1000, 1000, {125, 0, 750, 1000}, {1440, 1920}},
                      ScreenCase{720, 2000, {0, 160, 720, 1680}, {1080, 2520}}));

class UiCanvasFitTest : public uitest::UiTest {
protected:
    void TearDown() override {
        engine::Screen::SetFallbackOutputSize(engine::Screen::kDefaultWidth,
                                              engine::Screen::kDefaultHeight);
        uitest::UiTest::TearDown();
    }
    static RectTransform& Anchored(engine::GameObject* parent, const std::string& name,
                                   Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                   Vector2 sizeDelta) {
        auto& rect = RectTransform::Of(*engine::GameObject::Create(name, parent));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }
};

TEST_F(UiCanvasFitTest, AnchoredRectanglesFollowTheScreenWhenItChangesSize) {
    auto* canvas = MakeCanvas();
    auto& top = Anchored(canvas, "top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 160});
    auto& bottom = Anchored(canvas, "bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300});
    auto& backdrop = Anchored(canvas, "backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto& dialog = Anchored(canvas, "dialog", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600});
    auto* button = MakeRect(&dialog.gameObject(), "ok", {0, -200}, {300, 100});
    struct Case {
        int width, height;
        Vector2 canvas;
    };
    for (const Case& c : {Case{1080, 2340, {1080, 2340}}, Case{1536, 2048, {1440, 1920}},
                          Case{1080, 1920, {1080, 1920}}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Screen::SetFallbackOutputSize(c.width, c.height);
        Frame();
        ExpectRect(top.CanvasRect(), {0, 0, c.canvas.x, 160});
        ExpectRect(bottom.CanvasRect(), {0, c.canvas.y - 300, c.canvas.x, 300});
        ExpectRect(backdrop.CanvasRect(), {0, 0, c.canvas.x, c.canvas.y});
        const float left = (c.canvas.x - 800) / 2;
        const float up = (c.canvas.y - 600) / 2;
        ExpectRect(dialog.CanvasRect(), {left, up, 800, 600});
        ExpectRect(RectTransform::Of(*button).CanvasRect(), {left + 250, up + 450, 300, 100});
        // Screen pixels and canvas units agree through the new scale.
        const Vector2 centre =
            engine::Canvas::ScreenToCanvas({c.width * 0.5f, static_cast<float>(c.height)});
        EXPECT_NEAR(centre.x, 0, 0.01f);
        EXPECT_NEAR(centre.y, -c.canvas.y / 2, 0.01f);
    }
}

class UiRectTest : public uitest::UiTest {};

TEST_F(UiRectTest, ChildrenFollowWhenTheParentChangesSize) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect(canvas, "panel", {0, 0}, {400, 400});
    auto* corner = engine::GameObject::Create("corner", panel);
    auto& rect = RectTransform::Of(*corner);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({50, 50});
    rect.SetAnchoredPosition({0, 0});
    // The panel spans x 340 to 740 and starts at y 760, so a 50 x 50 child pinned to its top right
    // corner starts at 740 - 50 = 690.
    ExpectRect(rect.CanvasRect(), {690, 760, 50, 50});

    // Growing the panel around its centre moves its right edge from 740 to 840. The child is not
    // touched, yet its rectangle must move by 100 while its anchored position stays zero.
    RectTransform::Of(*panel).SetSizeDelta({600, 400});
    EXPECT_EQ(rect.anchoredPosition().x, 0.0f);
    ExpectRect(rect.CanvasRect(), {790, 760, 50, 50});
}

TEST_F(UiRectTest, TransformTweensAndAnchoredPositionAgree) {
    auto* canvas = MakeCanvas();
    auto* node = MakeRect(canvas, "node", {100, 0}, {50, 50});
    auto& rect = RectTransform::Of(*node);
    // Anchored and local position must be two views of one value: a write through either side has
    // to show on the other, with no frame or layout rebuild between.
    node->transform().SetLocalPosition({-130, 20, 0});
    EXPECT_NEAR(rect.anchoredPosition().x, -130, 0.001f);
    rect.SetAnchoredPosition({130, 20});
    EXPECT_NEAR(node->transform().localPosition().x, 130, 0.001f);
    EXPECT_NEAR(node->transform().position().x, 130, 0.001f);
}

TEST_F(UiRectTest, ScaleAndRotationMoveTheCanvasRectangle) {
    auto* canvas = MakeCanvas();
    auto* node = MakeRect(canvas, "node", {0, 0}, {100, 50});
    node->transform().SetLocalScale({2, 2, 1});
    ExpectRect(RectTransform::Of(*node).CanvasRect(), {440, 910, 200, 100});
    // Scale is reset first so that the next expectation shows rotation alone: 100 x 50 turned by
    // 90 degrees covers 50 x 100 around the same centre, starting at x 540 - 25 = 515.
    node->transform().SetLocalScale({1, 1, 1});
    node->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(RectTransform::Of(*node).CanvasRect(), {515, 910, 50, 100}, 0.05f);
}

TEST_F(UiRectTest, VerticalLayoutStacksRowsAndFitsTheContent) {
    auto* canvas = MakeCanvas();
    auto* content = engine::GameObject::Create("content", canvas);
    auto& contentRect = RectTransform::Of(*content);
    contentRect.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a fitted height grows downwards and the first row keeps its
    // place.
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    // Left, right, top, bottom: rows become 1080 - 20 - 20 = 1040 wide, and the first one starts
    // at y 30.
    layout->SetPadding({20, 20, 30, 40});
    layout->SetFitContentHeight(true);
    layout->SetChildControlWidth(true);
    for (int i = 0; i < 3; ++i)
        MakeRect(content, std::to_string(i + 1), {0, 0}, {100, 100});
    // This child must add neither height nor spacing, as the expected total counts three rows and
    // two gaps.
    engine::GameObject::Create("no rect", content);

    contentRect.ForceRebuildLayout();
    EXPECT_NEAR(contentRect.size().y, 30 + 3 * 100 + 2 * 10 + 40, 0.01f);
    ExpectRect(RectTransform::Of(*content->FindChild("1")).CanvasRect(), {20, 30, 1040, 100});
    // Two rows and two gaps lie above it: 30 + 2 * (100 + 10) = 250.
    ExpectRect(RectTransform::Of(*content->FindChild("3")).CanvasRect(), {20, 250, 1040, 100});

    // An inactive row gives up its height and one gap, so the third moves up by 110 to 140 and the
    // content shrinks from 390 to 280.
    content->FindChild("2")->SetActive(false);
    contentRect.ForceRebuildLayout();
    ExpectRect(RectTransform::Of(*content->FindChild("3")).CanvasRect(), {20, 140, 1040, 100});
    EXPECT_NEAR(contentRect.size().y, 30 + 2 * 100 + 10 + 40, 0.01f);
}

}  // namespace

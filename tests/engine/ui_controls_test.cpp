/*
 * Drives buttons, toggles, sliders and scroll lists with a scripted pointer, and queries the UI
 * raycast directly. Test points are given in canvas units from the centre with y up, and Screen
 * turns them into pointer positions. Each press, move or release runs one engine frame, so its
 * effect can be checked on the next line. Rectangles read back through CanvasRect are measured
 * from the top left corner with y down, on a canvas of 1080 x 1920. The scroll tests add a list
 * builder on top of the shared canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;

class UiControlsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base goes first because it creates the engine and resets the event system.
        uitest::UiTest::SetUp();
        canvas = MakeCanvas();
    }
    engine::Button* MakeButton(engine::GameObject* parent, Vector2 centre, Vector2 size,
                               int* clicks) {
        auto* node = MakeRect(parent, "button", centre, size);
        // The image gives the button a graphic for the raycast to hit.
        node->AddComponent<engine::Image>();
        auto* button = node->AddComponent<engine::Button>();
        // Captures the pointer, not the count, so the caller's int must outlive any click on the
        // button.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(UiControlsTest, ButtonClicksOnReleaseOverItself) {
    int clicks = 0;
    auto* button = MakeButton(canvas, {0, 0}, {200, 100}, &clicks);
    Frame();

    Press(Screen({0, 0}));
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    EXPECT_TRUE(button->isPressed());
    EXPECT_NEAR(button->transform().localScale().x, button->pressedScale(), 1e-6f);
    Release(Screen({10, 5}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->transform().localScale().x, 1.0f) << "the pressed look goes away";

    // The button reaches 100 to each side of the centre, so x = 400 is well outside it. Moving
    // there before the release must cancel the click.
    Press(Screen({0, 0}));
    MoveTo(Screen({400, 0}));
    Release(Screen({400, 0}));
    EXPECT_EQ(clicks, 1) << "released beside the button";

    Press(Screen({400, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "pressed beside the button";

    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlsTest, ReleasingOverAnotherButtonClicksNeither) {
    int left = 0;
    int right = 0;
    // The buttons cover x from -300 to -100 and from 100 to 300. The press lands on one and the
    // release on the other, so neither sees both halves of a click.
    MakeButton(canvas, {-200, 0}, {200, 100}, &left);
    MakeButton(canvas, {200, 0}, {200, 100}, &right);
    Frame();
    Press(Screen({-200, 0}));
    Release(Screen({200, 0}));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST_F(UiControlsTest, ListenersCanBeRemovedAndDisabledButtonsDoNotClick) {
    int clicks = 0;
    auto* button = MakeButton(canvas, {0, 0}, {200, 100}, &clicks);
    int other = 0;
    const auto id = button->onClick.AddListener([&] { ++other; });
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_EQ(other, 1);
    // Removing by id works once; a second removal with the same id reports false and changes
    // nothing.
    EXPECT_TRUE(button->onClick.RemoveListener(id));
    EXPECT_FALSE(button->onClick.RemoveListener(id));
    Tap(Screen({0, 0}));
    EXPECT_EQ(other, 1);
    // Both taps reached the first listener, so removing one listener leaves the others connected.
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(true);
    // The group sits on the canvas, an ancestor of the button, so this also checks that the
    // setting is inherited.
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2) << "a group that is not interactable disables its buttons";
    group->SetInteractable(true);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiControlsTest, ToggleReportsOnlyRealChanges) {
    auto* node = MakeRect(canvas, "toggle", {0, 0}, {100, 100});
    node->AddComponent<engine::Image>();
    auto* mark = MakeRect(node, "check", {0, 0}, {50, 50});
    auto* toggle = node->AddComponent<engine::Toggle>();
    // Handing over the mark brings it in line with the current state at once: the toggle is off,
    // so the mark is hidden before any change.
    toggle->SetGraphic(mark);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(mark->activeSelf()) << "the mark shows only while on";

    toggle->SetIsOn(false);
    EXPECT_TRUE(heard.empty()) << "same value, no event";
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(mark->activeSelf());
    // Turns the toggle off silently. The next tap therefore turns it on again, which is why the
    // final list holds two trues in a row.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 1u);

    Frame();
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle->isOn());
    Tap(Screen({0, 0}));
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST_F(UiControlsTest, SliderClampsAndSizesItsFill) {
    auto* bar = MakeRect(canvas, "hp", {0, 0}, {400, 40});
    auto* fill = engine::GameObject::Create("fill", bar);
    auto& fillRect = engine::RectTransform::Of(*fill);
    // Anchored to all of the bar with no extra size, so the fill's rectangle depends only on the
    // anchors the slider gives it.
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.SetSizeDelta({0, 0});
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(&fillRect);
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });
    // A quarter of the 400 wide bar is 100. The bar is centred on a 1080 wide canvas, so its left
    // edge, where the fill starts, is at 540 - 200 = 340.
    slider->SetValue(0.25f);
    EXPECT_NEAR(fillRect.CanvasRect().w, 100, 0.01f);
    EXPECT_NEAR(fillRect.CanvasRect().x, 340, 0.01f);
    slider->SetValue(7.0f);
    EXPECT_EQ(slider->value(), 1.0f);
    slider->SetValue(-2.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    // Already 0 after clamping, so this raises no event. The three changes are to 0.25, to 1 (from
    // 7) and to 0 (from -2).
    slider->SetValue(0.0f);
    EXPECT_EQ(changes, 3);
}

class UiScrollTest : public UiControlsTest {
protected:
    // A 400-high viewport at the canvas centre with `rows` rows of 100.
    engine::ScrollRect* MakeList(int rows) {
        auto* view = MakeRect(canvas, "scroll", {0, 0}, {600, 400});
        view->AddComponent<engine::Image>();
        auto* content = engine::GameObject::Create("content", view);
        auto& rect = engine::RectTransform::Of(*content);
        // Stretched across the view's width and hung from its top edge. With the pivot at the top,
        // added height grows downwards and the first row stays in place.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
        // Makes the content as tall as its rows, for example 1000 for ten rows; the scroll range
        // is derived from this height.
        layout->SetFitContentHeight(true);
        for (int i = 0; i < rows; ++i) {
            MakeRect(content, std::to_string(i + 1), {0, 0}, {600, 100})
                ->AddComponent<engine::Image>();
        }
        // Lays the rows out now, so the content has its real height before the scroll rect gets it
        // and tests can measure without running a frame.
        rect.ForceRebuildLayout();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(&rect);
        return scroll;
    }
    // Top edge of the content, measured downwards from the top of the canvas. Scrolling towards
    // the end makes it smaller; pulling past the start makes it larger.
    float ContentTop(engine::ScrollRect* scroll) { return scroll->content()->CanvasRect().y; }
};

TEST_F(UiScrollTest, NormalizedPositionMapsTheScrollRange) {
    auto* scroll = MakeList(10);  // 1000 of content in 400 of view: 600 of range
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    // The 400 high view is centred on the 1920 high canvas, so its top is at 960 - 200 = 760.
    EXPECT_NEAR(ContentTop(scroll), 760, 0.01f);
    // Position 1 is the top and 0 the bottom, so 0 moves the content up by the full range of 600.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentTop(scroll), 760 - 600, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop(scroll), 760 - 300, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    // The content is as wide as the view, so the x part has nothing to scroll and reads back as 0,
    // while y is clamped from 2 to 1.
    scroll->SetNormalizedPosition({0.3f, 2.0f});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "clamped";
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "no horizontal range";
}

TEST_F(UiScrollTest, ContentThatFitsHasNoRangeAndNoDivisionByZero) {
    // No content, content shorter than the view, and content of exactly 400, where the range is
    // zero.
    for (int rows : {0, 2, 4}) {
        SCOPED_TRACE(rows);
        auto* scroll = MakeList(rows);
        const float top = ContentTop(scroll);
        const Vector2 n = scroll->normalizedPosition();
        EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y));
        // Without a range the position reads 0, unlike a scrollable list, which reads 1 at its
        // top.
        EXPECT_EQ(n.y, 0.0f);
        scroll->SetNormalizedPosition({0.5f, 0.5f});
        EXPECT_EQ(ContentTop(scroll), top);
        // Removed at once so that lists from earlier passes do not pile up on the shared canvas.
        engine::GameObject::DestroyImmediate(&scroll->gameObject());
    }
}

TEST_F(UiScrollTest, DragScrollsGlidesAndSpringsBack) {
    auto* scroll = MakeList(10);
    int clicks = 0;
    // Rows are named from 1. Row 3 covers y from 0 down to -100 about the canvas centre, so the
    // press at -50 hits its middle.
    auto* row = scroll->content()->gameObject().FindChild("3");
    row->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();

    // Drag upwards from row 3 by 200: the content follows, and the row is not clicked.
    const float top = ContentTop(scroll);
    Press(Screen({0, -50}));
    // The moves go to 0, 50, 100 and 150, which is 200 above the press. The release repeats the
    // last point, so it adds no travel.
    for (int i = 1; i <= 4; ++i)
        MoveTo(Screen({0, -50 + 50.0f * i}));
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(ContentTop(scroll), top - 200, 0.5f);
    Release(Screen({0, 150}));
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    EXPECT_GT(scroll->velocity().y, 0.0f) << "released while moving";
    const float released = ContentTop(scroll);
    Frames(30);
    EXPECT_LT(ContentTop(scroll), released) << "inertia carries it on";
    // Five more seconds are enough for the glide to stop completely, as the exact zero below
    // demands.
    Frames(300);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    // The end of the list is at 760 - 600 = 160; the half unit is tolerance only.
    EXPECT_GE(ContentTop(scroll), 760 - 600 - 0.5f) << "never left past the end";

    // Pull past the top: the content stretches less than the pointer, then springs back.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Press(Screen({0, 0}));
    // Downward movement at the top of the list pulls the content beyond its range. The pointer
    // travels 300 in all, and the content must follow by less than that.
    MoveTo(Screen({0, -100}));
    MoveTo(Screen({0, -300}));
    const float pulled = ContentTop(scroll) - 760;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 300.0f);
    Release(Screen({0, -300}));
    Frames(120);
    EXPECT_NEAR(ContentTop(scroll), 760, 0.5f);
}

TEST_F(UiScrollTest, ScrollsWhileTheGameIsPaused) {
    auto* scroll = MakeList(10);
    Frame();
    engine::Time::SetTimeScale(0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    Press(Screen({0, 0}));
    // Pulls past the top by up to 200. With the time scale at 0, only unscaled time can bring the
    // content back.
    MoveTo(Screen({0, -200}));
    Release(Screen({0, -200}));
    Frames(120);
    EXPECT_NEAR(ContentTop(scroll), 760, 0.5f) << "sprang back on unscaled time";
}

TEST_F(UiControlsTest, RaycastFindsTheTopMostTarget) {
    auto* back = MakeRect(canvas, "back", {0, 0}, {400, 400})->AddComponent<engine::Image>();
    // Covers x from 0 to 200, the right half of the 400 wide back image. So x = 100 hits both,
    // -150 only the back and 450 neither.
    auto* front = MakeRect(canvas, "front", {100, 0}, {200, 200})->AddComponent<engine::Image>();
    auto* label = MakeRect(canvas, "label", {100, 0}, {200, 200})->AddComponent<engine::Image>();
    // As the last sibling the label would be the top hit; switched off as a target, it must not
    // appear in any result.
    label->SetRaycastTarget(false);

    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({100, 0})), front);
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({-150, 0})), back);
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({450, 0})), nullptr);
    // Hits are listed from front to back.
    EXPECT_EQ(engine::UiRaycast::All(Screen({100, 0})),
              (std::vector<engine::Graphic*>{front, back}));

    front->gameObject().SetAsFirstSibling();
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({100, 0})), back) << "sibling order is depth";

    auto* overlay = MakeCanvas("Overlay", 5);
    auto* blocker = MakeRect(overlay, "mask", {0, 0}, {1080, 1920})->AddComponent<engine::Image>();
    blocker->SetAlpha(0.0f);
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({100, 0})), blocker)
        << "a higher canvas is on top, and a transparent blocker still blocks";
    // The group on the overlay takes its blocker out of the raycast, so the lower canvas is
    // reachable again. Back wins there because front was moved behind it.
    overlay->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({100, 0})), back);
    overlay->SetActive(false);
    // Only back was under x = -150, so with it inactive nothing is left to hit.
    canvas->FindChild("back")->SetActive(false);
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({-150, 0})), nullptr);
}

TEST_F(UiControlsTest, RaycastPutsChildrenAboveTheirParentAndCanPassHitsOver) {
    auto* back = MakeRect(canvas, "back", {0, 0}, {400, 400})->AddComponent<engine::Image>();
    auto* child =
        MakeRect(&back->gameObject(), "child", {0, 0}, {200, 200})->AddComponent<engine::Image>();
    // Half widths are 50 for front, 100 for child and 200 for back. The centre hits all three,
    // while x = 80 misses front.
    auto* front = MakeRect(canvas, "front", {0, 0}, {100, 100})->AddComponent<engine::Image>();

    EXPECT_EQ(engine::UiRaycast::All(Screen({0, 0})),
              (std::vector<engine::Graphic*>{front, child, back}));
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({80, 0})), child);
    // A rejected graphic is passed over and the search goes on to the next one behind it. If all
    // are rejected the result is null.
    const auto notFront = [front](const engine::Graphic& g) { return &g != front; };
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({0, 0}), notFront), child);
    const auto none = [](const engine::Graphic&) { return false; };
    EXPECT_EQ(engine::UiRaycast::TopMost(Screen({0, 0}), none), nullptr);

    // Back and its child both drop out; front is a sibling outside the group and stays.
    back->gameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(engine::UiRaycast::All(Screen({0, 0})), (std::vector<engine::Graphic*>{front}))
        << "a group that lets raycasts through hides its whole subtree from them";
}

TEST_F(UiControlsTest, PointerOverTargetFollowsThePointerAlsoOnRelease) {
    MakeRect(canvas, "panel", {0, 0}, {200, 200})->AddComponent<engine::Image>();
    Frame();
    Press(Screen({0, 0}));
    EXPECT_TRUE(engine::UiRaycast::IsPointerOverTarget());
    Release(Screen({0, 0}));
    // Release has run its frame and no other has followed, so the release flag is still set when
    // the pointer is queried.
    EXPECT_TRUE(engine::Input::pointer().releasedThisFrame);
    EXPECT_TRUE(engine::UiRaycast::IsPointerOverTarget()) << "the release frame is blocked too";
    Press(Screen({300, 300}));
    EXPECT_FALSE(engine::UiRaycast::IsPointerOverTarget());
}

TEST_F(UiControlsTest, GroupAlphasMultiplyDownTheTree) {
    auto* outer = MakeRect(canvas, "outer", {0, 0}, {100, 100});
    auto* inner = MakeRect(outer, "inner", {0, 0}, {100, 100});
    auto* leaf = MakeRect(inner, "leaf", {0, 0}, {100, 100});
    outer->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    // 0.5 from the outer group times 0.5 from the inner one.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(*leaf), 0.25f);
    // Stored as 1 after clamping, which leaves only the outer 0.5 in the product.
    innerGroup->SetAlpha(4.0f);
    EXPECT_FLOAT_EQ(innerGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(*leaf), 0.5f);
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(*leaf), 0.5f);
}

}  // namespace

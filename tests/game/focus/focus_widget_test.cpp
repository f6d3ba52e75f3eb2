/*
 * Drives FocusWidget by hand through its three looks and checks the status together with what is
 * drawn. One test walks a table of calls over two renderers, one runs frames to watch the scale
 * pulse that Focus starts, and one removes the renderer to show that the status does not depend on
 * it. Only the pulse test needs a brick from the board; the others build bare nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FocusFixture.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Tezmo::FocusTesting {
namespace {

using FocusWidgetTest = FocusTest;

std::shared_ptr<engine::Material> Shared(const char* path) {
    return engine::MaterialLibrary::Instance().Load(path);
}

TEST_F(FocusWidgetTest, EveryLookSwapsTheRenderersMaterialAndStatus) {
    // A node with a material of its own, so the normal look is something to come back to.
    engine::GameObject* node = engine::GameObject::Create("brick");
    auto* first = node->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* child = engine::GameObject::Create("shine", node);
    // This renderer gets no material, so its normal look is null while the first one's is atk.
    // Restore therefore has to remember a material per renderer and cannot use one for all.
    auto* second = child->AddComponent<engine::SpriteRenderer>();
    first->SetSharedMaterial(Shared("Material/atk"));
    auto* widget = node->AddComponent<FocusWidget>();
    widget->SetRenders({first, second});
    widget->SetFocusMaterial(Shared("Material/focus"));
    widget->SetInvisibilityMaterial(Shared("Material/invisibility"));
    EXPECT_EQ(widget->Status(), FocusStatus::Normal);

    struct Step {
        void (FocusWidget::*call)();
        FocusStatus status;
        std::shared_ptr<engine::Material> first, second;
    };
    // The steps run on one widget and build on each other. They go from dimmed to focused and from
    // focused to dimmed without a Restore between, so a widget that took the current material as
    // normal at each change would bring back the wrong one at the end.
    const Step steps[] = {
        {&FocusWidget::Invisibility, FocusStatus::Invisibility, Shared("Material/invisibility"),
         Shared("Material/invisibility")},
        {&FocusWidget::Focus, FocusStatus::HighLight, Shared("Material/focus"),
         Shared("Material/focus")},
        {&FocusWidget::Restore, FocusStatus::Normal, Shared("Material/atk"), nullptr},
        {&FocusWidget::Focus, FocusStatus::HighLight, Shared("Material/focus"),
         Shared("Material/focus")},
        {&FocusWidget::Invisibility, FocusStatus::Invisibility, Shared("Material/invisibility"),
         Shared("Material/invisibility")},
        {&FocusWidget::Restore, FocusStatus::Normal, Shared("Material/atk"), nullptr},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        (widget->*step.call)();
        EXPECT_EQ(widget->Status(), step.status);
        EXPECT_EQ(first->sharedMaterial(), step.first);
        EXPECT_EQ(second->sharedMaterial(), step.second);
    }
}

TEST_F(FocusWidgetTest, FocusPulsesTheBrickUpAndBack) {
    Piece* piece = Paint(5, 3, ColorType::Green);
    ASSERT_NE(piece, nullptr);
    auto* widget = piece->GetComponent<FocusWidget>();
    ASSERT_NE(widget, nullptr);
    engine::Transform& t = piece->transform();
    widget->Focus();
    float largest = 0.0f;
    // The peak lies between start and end, so the scale is sampled after each of the 40 frames and
    // the largest kept. A frame may miss the exact top, hence the wide 0.05 tolerance, while the
    // final scale must be back at 1 within 0.0001.
    for (int i = 0; i < 40; ++i) {
        Frame();
        largest = std::max(largest, t.localScale().x);
    }
    EXPECT_NEAR(largest, FocusWidget::kPulseScale, 0.05f);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.localScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(t.localScale().z, 1.0f, 1e-4f);
    // The end of the pulse resets only the scale; the brick stays highlighted until another look
    // is called.
    EXPECT_EQ(widget->Status(), FocusStatus::HighLight);
}

TEST_F(FocusWidgetTest, AWidgetWhoseRendererIsGoneStillTracksItsStatus) {
    engine::GameObject* node = engine::GameObject::Create("brick");
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    auto* widget = node->AddComponent<FocusWidget>();
    widget->SetRenders({renderer});
    // The widget still has this renderer in its list, so each call below has to pass over a
    // destroyed entry and still set the status.
    engine::GameObject::DestroyImmediate(renderer);
    widget->Invisibility();
    EXPECT_EQ(widget->Status(), FocusStatus::Invisibility);
    widget->Focus();
    EXPECT_EQ(widget->Status(), FocusStatus::HighLight);
    widget->Restore();
    EXPECT_EQ(widget->Status(), FocusStatus::Normal);
}

}  // namespace
}  // namespace Tezmo::FocusTesting

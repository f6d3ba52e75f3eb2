/*
 * Opens a real window, draws into it, reads the pixels back and feeds it a pointer press; where no
 * display is set, the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/Backend.h"

namespace {

bool HasDisplay() {
    // A variable that is set but empty counts as no display.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

TEST(BackendWindow, OpensAPortraitWindowAndDraws) {
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    auto backend = engine::CreateBackend({.headless = false, .title = "Tezmo test"});
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->IsHeadless());
    EXPECT_TRUE(backend->HasAudioDevice());
    auto& device = backend->Device();
    ASSERT_GE(device.OutputWidth(), 540);
    ASSERT_GE(device.OutputHeight(), 960);
    const engine::RectF viewport = device.Viewport();
    EXPECT_NEAR(viewport.w / viewport.h, 9.0f / 16.0f, 0.01f);

    device.Clear(engine::Color::Black());
    device.FillRect({10, 10, 40, 40}, {255, 0, 0, 255});
    const auto label = backend->Text().Render("Tezmo 开始", {});
    // The label has no texture when no font is found, and the pixel check below doesn't depend on
    // it.
    if (label.texture) device.Draw(*label.texture, {60, 10, 200, 40});
    const auto frame = device.ReadPixels();
    ASSERT_TRUE(frame.has_value());
    // (20, 20) lies inside the red square, which covers 10 to 50 both ways.
    EXPECT_EQ(frame->At(20, 20), (engine::Color{255, 0, 0, 255}));
    device.Present();
    EXPECT_EQ(device.PresentedFrames(), 1u);

    // Takes in events left from opening the window before the press is injected.
    backend->PollEvents();
    backend->Inject({engine::InputEvent::Type::PointerDown, {100, 200}});
    const auto& events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.pressedThisFrame);
    EXPECT_EQ(events.pointer.position, (engine::Vector2{100, 200}));
}

}  // namespace

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/platform/ScopedEnvironment.h"

namespace {

using engine::Color;
using engine::InputEvent;
using Type = InputEvent::Type;

// SDL's dummy video driver gives a window with pixels of its own and an event queue, without
// a display: enough for the window's frame and its event path.
class DummyVideo : public ::testing::Test {
protected:
    void SetUp() override {
        _environment.Set("SDL_VIDEODRIVER", "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

private:
    engine::ScopedEnvironment _environment;
};

// The window's frame is drawn as a headless frame is and copied into the window's pixels.
class WindowFrame : public DummyVideo {
protected:
    void SetUp() override {
        DummyVideo::SetUp();
        _window = SDL_CreateWindow("frame", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(frame, nullptr);
        device =
            std::make_unique<engine::SdlRenderDevice>(SDL_CreateSoftwareRenderer(frame), frame);
        device->ShowIn(_window);
    }
    void TearDown() override {
        device.reset();
        if (_window) SDL_DestroyWindow(_window);
        DummyVideo::TearDown();
    }

    // A frame with a fill, a half-transparent blend and a scaled, tinted picture.
    void DrawScene() {
        device->Clear({24, 20, 38, 255});
        device->FillRect({5, 7, 30, 40}, {200, 30, 60, 255}, engine::BlendMode::Alpha);
        device->FillRect({20, 20, 40, 60}, {10, 200, 90, 128}, engine::BlendMode::Alpha);
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16; ++i) {
            const uint8_t v = static_cast<uint8_t>(i * 16);
            rgba.insert(rgba.end(), {v, static_cast<uint8_t>(255 - v), 77, 255});
        }
        const auto texture = device->CreateTexture(4, 4, rgba);
        ASSERT_NE(texture, nullptr);
        engine::DrawOptions options;
        options.tint = {255, 200, 255, 220};
        options.angleDegrees = 30.0f;
        device->Draw(*texture, {40, 90, 37, 53}, options);
    }

    Color WindowPixel(int x, int y) const {
        SDL_Surface* screen = SDL_GetWindowSurface(_window);
        const auto* row = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * screen->format->BytesPerPixel, screen->format->BytesPerPixel);
        Color c{0, 0, 0, 255};
        SDL_GetRGB(pixel, screen->format, &c.r, &c.g, &c.b);
        return c;
    }

    static constexpr int kWidth = 90;
    static constexpr int kHeight = 160;
    std::unique_ptr<engine::SdlRenderDevice> device;
    SDL_Window* _window = nullptr;
};

TEST_F(WindowFrame, TheWindowShowsExactlyThePixelsAHeadlessFrameHas) {
    DrawScene();
    device->Present();
    const auto frame = device->ReadPixels();
    ASSERT_TRUE(frame.has_value());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color expected = frame->At(x, y);
            expected.a = 255;
            if (WindowPixel(x, y) != expected) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(WindowFrame, AWiderWindowShowsTheFrameScaledInItsLetterbox) {
    SDL_SetWindowSize(_window, kWidth * 4, kHeight * 2);  // twice as high, four times as wide
    DrawScene();
    device->Present();
    const auto frame = device->ReadPixels();
    ASSERT_TRUE(frame.has_value());
    // The frame fills the height at twice its size, centred: 180 px wide from x = 90.
    EXPECT_EQ(WindowPixel(10, 100), (Color{0, 0, 0, 255}));
    EXPECT_EQ(WindowPixel(kWidth * 4 - 10, 100), (Color{0, 0, 0, 255}));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color expected = frame->At(x, y);
            expected.a = 255;
            if (WindowPixel(kWidth + 2 * x, 2 * y) != expected) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "nearest-pixel scaling of the same frame";
}

// Fingers and the window's focus go through the window backend's own event path.
class WindowEvents : public DummyVideo {
protected:
    void SetUp() override {
        DummyVideo::SetUp();
        backend = engine::CreateBackend({.headless = false, .width = 90, .height = 160});
        ASSERT_NE(backend, nullptr);
        backend->PollEvents();
    }
    void TearDown() override {
        backend.reset();
        DummyVideo::TearDown();
    }

    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    static void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    std::vector<Type> Queued() {
        std::vector<Type> types;
        for (const InputEvent& event : backend->PollEvents().pointerEvents)
            types.push_back(event.type);
        return types;
    }

    std::unique_ptr<engine::Backend> backend;
};

TEST_F(WindowEvents, AFingerSwipeArrivesSampleBySampleAndASecondFingerIsIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.9f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.8f);
    Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    EXPECT_EQ(Queued(),
              (std::vector<Type>{Type::PointerDown, Type::PointerMove, Type::PointerMove}));
    const auto& events = backend->Events();
    EXPECT_TRUE(events.pointer.held);
    EXPECT_FLOAT_EQ(events.pointerEvents[0].position.y,
                    0.9f * static_cast<float>(backend->Device().OutputHeight()));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    EXPECT_EQ(Queued(), (std::vector<Type>{Type::PointerUp}));
    EXPECT_FALSE(backend->Events().pointer.held);
}

TEST_F(WindowEvents, AFingerLeavingTheWindowLiftsAtItsEdge) {
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 3, 0.5f, 1.2f);
    Finger(SDL_FINGERMOTION, 3, 0.5f, 1.4f);  // gone: nothing more of this finger
    EXPECT_EQ(Queued(), (std::vector<Type>{Type::PointerDown, Type::PointerUp}));
    const auto& events = backend->Events();
    EXPECT_FALSE(events.pointer.held);
    EXPECT_TRUE(events.pointer.releasedThisFrame);
    EXPECT_FLOAT_EQ(events.pointerEvents[1].position.y,
                    static_cast<float>(backend->Device().OutputHeight()));
}

TEST_F(WindowEvents, FocusAndVisibilityMakeOnePauseAndOneResume) {
    struct Step {
        Uint8 event;
        bool paused;
        bool resumed;
        bool hidden;
    };
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, false, false},
        {SDL_WINDOWEVENT_HIDDEN, false, false, true},  // already away
        {SDL_WINDOWEVENT_SHOWN, false, false, false},  // shown, still without focus
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, true, false},
        {SDL_WINDOWEVENT_MINIMIZED, true, false, true},
        {SDL_WINDOWEVENT_RESTORED, false, true, false},
    };
    for (const Step& step : steps) {
        Window(step.event);
        const auto& events = backend->PollEvents();
        SCOPED_TRACE(static_cast<int>(step.event));
        EXPECT_EQ(events.paused, step.paused);
        EXPECT_EQ(events.resumed, step.resumed);
        EXPECT_EQ(backend->IsHidden(), step.hidden);
    }
}

}  // namespace

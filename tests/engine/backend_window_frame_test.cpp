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

    static std::vector<uint8_t> Picture() {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 16; ++i) {
            const uint8_t v = static_cast<uint8_t>(i * 16);
            rgba.insert(rgba.end(), {v, static_cast<uint8_t>(255 - v), 77, 255});
        }
        return rgba;
    }

    // A frame with a fill, a half-transparent blend, a scaled, turned and tinted picture (a
    // draw SDL does) and a same-size copy (one the device does itself).
    static void DrawScene(engine::RenderDevice& target, const engine::Texture& texture) {
        target.Clear({24, 20, 38, 255});
        target.FillRect({5, 7, 30, 40}, {200, 30, 60, 255}, engine::BlendMode::Alpha);
        target.FillRect({20, 20, 40, 60}, {10, 200, 90, 128}, engine::BlendMode::Alpha);
        engine::DrawOptions options;
        options.tint = {255, 200, 255, 220};
        options.angleDegrees = 30.0f;
        target.Draw(texture, {40, 90, 37, 53}, options);
        target.Draw(texture, {70, 140, 4, 4});
    }
    void DrawScene() {
        const auto texture = device->CreateTexture(4, 4, Picture());
        ASSERT_NE(texture, nullptr);
        DrawScene(*device, *texture);
    }

    // How many pixels of the window differ from the frame's, which must have its size.
    int DifferingPixels(const engine::RgbaImage& frame) const {
        SDL_Surface* screen = SDL_GetWindowSurface(_window);
        EXPECT_EQ(screen->w, frame.width);
        EXPECT_EQ(screen->h, frame.height);
        int differing = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                Color expected = frame.At(x, y);
                expected.a = 255;
                if (WindowPixel(x, y) != expected) ++differing;
            }
        }
        return differing;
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
    EXPECT_EQ(DifferingPixels(*frame), 0);
}

TEST_F(WindowFrame, AFrameThatFollowsTheWindowFillsItWithTheTexturesItHad) {
    const auto texture = device->CreateTexture(4, 4, Picture());
    ASSERT_NE(texture, nullptr);
    DrawScene(*device, *texture);  // the turned draw puts the picture on the first renderer
    device->Present();
    struct Size {
        int width;
        int height;
    };
    // Taller, wider, smaller, and back to where it started.
    for (const Size size : {Size{kWidth, kHeight * 2}, Size{kWidth * 3, kHeight},
                            Size{kWidth / 2, kHeight / 3}, Size{kWidth, kHeight}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        SDL_SetWindowSize(_window, size.width, size.height);
        ASSERT_TRUE(device->ResizeFrame(size.width, size.height));
        EXPECT_EQ(device->OutputWidth(), size.width);
        EXPECT_EQ(device->OutputHeight(), size.height);
        DrawScene(*device, *texture);
        device->Present();
        const auto frame = device->ReadPixels();
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(DifferingPixels(*frame), 0);

        // A headless frame of that size, drawn from scratch, is the same picture.
        SDL_Surface* target =
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(target, nullptr);
        engine::SdlRenderDevice fresh(SDL_CreateSoftwareRenderer(target), target);
        const auto freshTexture = fresh.CreateTexture(4, 4, Picture());
        ASSERT_NE(freshTexture, nullptr);
        DrawScene(fresh, *freshTexture);
        fresh.Present();
        const auto expected = fresh.ReadPixels();
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(frame->pixels, expected->pixels);
    }
}

TEST_F(WindowFrame, ADeviceWithoutAFrameOfItsOwnDoesNotResize) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    {
        engine::SdlRenderDevice onSurface(SDL_CreateSoftwareRenderer(target));
        EXPECT_FALSE(onSurface.ResizeFrame(16, 16));
        EXPECT_EQ(onSurface.OutputWidth(), 8);
    }
    SDL_FreeSurface(target);
    EXPECT_FALSE(device->ResizeFrame(0, 10));
    EXPECT_FALSE(device->ResizeFrame(10, -1));
    EXPECT_EQ(device->OutputWidth(), kWidth);
    EXPECT_EQ(device->OutputHeight(), kHeight);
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

TEST_F(WindowEvents, TheFrameFollowsTheWindowsSize) {
    // The backend's window is the only one.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 240, 520);  // above the minimum size
    EXPECT_TRUE(backend->PollEvents().resized);
    EXPECT_EQ(backend->Device().OutputWidth(), 240);
    EXPECT_EQ(backend->Device().OutputHeight(), 520);
    // Drawn and shown, the frame reaches the window's far corner.
    backend->Device().Clear({24, 20, 38, 255});
    backend->Device().Present();
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->w, 240);
    ASSERT_EQ(screen->h, 520);
    Uint32 corner = 0;
    std::memcpy(&corner,
                static_cast<const uint8_t*>(screen->pixels) + 519 * screen->pitch +
                    239 * screen->format->BytesPerPixel,
                screen->format->BytesPerPixel);
    Color shown{0, 0, 0, 255};
    SDL_GetRGB(corner, screen->format, &shown.r, &shown.g, &shown.b);
    EXPECT_EQ(shown, (Color{24, 20, 38, 255}));
    // The mouse now maps one to one onto the new frame, not into a letterbox of the old one.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 60;
    press.button.y = 65;
    SDL_PushEvent(&press);
    const auto& events = backend->PollEvents();
    ASSERT_EQ(events.pointerEvents.size(), 1u);
    EXPECT_FLOAT_EQ(events.pointerEvents[0].position.x, 60.0f);
    EXPECT_FLOAT_EQ(events.pointerEvents[0].position.y, 65.0f);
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

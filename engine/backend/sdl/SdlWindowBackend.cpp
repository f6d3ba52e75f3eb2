#include "engine/backend/sdl/SdlWindowBackend.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/backend/Letterbox.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScopedEnvironment.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int kMinWidth = 180;
constexpr int kMinHeight = 320;

double MillisecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whether the machine has a graphics device that OpenGL can use. Without one (a virtual X
// server, a container) the "accelerated" renderer is Mesa rasterising in software, which
// takes a few hundred milliseconds to load and gains nothing over SDL's own software
// renderer; elsewhere we cannot tell without loading the driver, so assume a GPU.
bool HasGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
#else
    return true;
#endif
}

// The game reads no typed text, so it needs no input method. Without one, X neither asks
// for an input method server nor compiles the locale's compose table when SDL starts, which
// took about a sixth of the time to the first frame. Only SDL's start-up sees these settings;
// programs the game starts later (the browser) get the user's own.
void SkipInputMethod(ScopedEnvironment& environment) {
    environment.Set("XMODIFIERS", "@im=none");
    environment.Set("XCOMPOSEFILE", "/dev/null");
}

// With no display at all SDL falls back to drivers that draw where nobody sees; a window
// there would play on unseen. Only someone who names such a driver (SDL_VIDEODRIVER) wants it.
std::string InvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return {};
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return {};
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return {};
    return std::string(name);
}

// Without a graphics device every renderer SDL has rasterises on the CPU, and its software
// renderer's scaled and turned copies are slow. The frame is drawn instead the way a headless
// run draws it, into pixels of our own, and handed to the window in one update: the same
// pixels as a headless screenshot of the same state.
std::unique_ptr<SdlRenderDevice> MakeSurfaceDevice(SDL_Window* window) {
    // Present straight through the window system, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) {
        Log::Warning("window: cannot make a {} x {} frame: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    if (!renderer) {
        Log::Warning("window: no software renderer for the frame: {}", SDL_GetError());
        SDL_FreeSurface(frame);
        return nullptr;
    }
    auto device = std::make_unique<SdlRenderDevice>(renderer, frame);
    device->ShowIn(window);
    Log::Info("window: {} x {} drawn with the offscreen rasterizer (no graphics device)", width,
              height);
    return device;
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer) return renderer;
    Log::Warning("window: no accelerated renderer ({}), drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

std::unique_ptr<Backend> SdlWindowBackend::Create(const BackendOptions& options,
                                                  std::string& failure) {
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
    failure = backend->Open(options);
    if (!failure.empty()) return nullptr;
    return backend;
}

std::string SdlWindowBackend::Open(const BackendOptions& options) {
    // A headless backend made earlier in this process may have forced the dummy drivers.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const Uint64 start = SDL_GetPerformanceCounter();
    double videoMs = 0.0;
    {
        ScopedEnvironment environment;
        SkipInputMethod(environment);
        if (SDL_InitSubSystem(kSubsystems) != 0) {
            const std::string error = SDL_GetError();
            Log::Error("window: SDL video did not start: {}", error);
            return "no display to open a window on (" + error +
                   "); start the game in a desktop session, or use --headless";
        }
        _videoStarted = true;
        videoMs = MillisecondsSince(start);
        if (const std::string invisible = InvisibleDriver(); !invisible.empty()) {
            Log::Error("window: no display, only SDL's {} video driver started", invisible);
            return "no display to open a window on (neither X11 nor Wayland answered); start "
                   "the game in a desktop session, or use --headless";
        }
        _window = SDL_CreateWindow(
            options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
            options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (!_window) {
        const std::string error = SDL_GetError();
        Log::Error("window: cannot open a window: {}", error);
        return "cannot open a window: " + error;
    }
    SDL_SetWindowMinimumSize(_window, kMinWidth, kMinHeight);
    const double windowMs = MillisecondsSince(start);
    // A renderer named in the environment (SDL_RENDER_DRIVER) is the user's choice.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasGraphicsDevice()) {
        if (auto device = MakeSurfaceDevice(_window)) {
            Log::Debug("window: video up after {:.1f} ms, window {:.1f} ms, frame {:.1f} ms",
                       videoMs, windowMs, MillisecondsSince(start));
            _surfaceDevice = device.get();
            Attach(std::move(device));
            return {};
        }
    }
    SDL_Renderer* renderer = MakeRenderer(_window);
    if (!renderer) {
        const std::string error = SDL_GetError();
        Log::Error("window: no renderer at all: {}", error);
        return "no renderer can draw in the window: " + error;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("window: {} x {} with the {} renderer", options.width, options.height,
              info.name ? info.name : "unknown");
    // Where start-up time goes: the video driver and the renderer's driver are not ours.
    Log::Debug("window: video up after {:.1f} ms, window {:.1f} ms, renderer {:.1f} ms", videoMs,
               windowMs, MillisecondsSince(start));
    Attach(std::make_unique<SdlRenderDevice>(renderer));
    return {};
}

SdlWindowBackend::~SdlWindowBackend() {
    Detach();
    if (_window) SDL_DestroyWindow(_window);
    if (!_videoStarted) return;
    SDL_QuitSubSystem(kSubsystems);
    // Only a full quit lets SDL close its D-Bus connection; do it when nothing else uses SDL.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindowBackend::CollectPlatformEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (auto translated = Translate(event)) out.push_back(*translated);
    }
}

Vector2 SdlWindowBackend::MouseToOutput(int x, int y) const {
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    if (windowW <= 0 || windowH <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    const int outputW = Device().OutputWidth();
    const int outputH = Device().OutputHeight();
    if (_surfaceDevice && (outputW != windowW || outputH != windowH)) {
        // A frame that could not follow the window is shown scaled into its letterbox: undo
        // that.
        const RectF shown = LetterboxViewport(windowW, windowH, outputW, outputH);
        if (shown.Empty()) return {static_cast<float>(x), static_cast<float>(y)};
        return {(static_cast<float>(x) - shown.x) * static_cast<float>(outputW) / shown.w,
                (static_cast<float>(y) - shown.y) * static_cast<float>(outputH) / shown.h};
    }
    // High-DPI windows have more output pixels than window coordinates.
    const float sx = static_cast<float>(outputW) / static_cast<float>(windowW);
    const float sy = static_cast<float>(outputH) / static_cast<float>(windowH);
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

std::optional<InputEvent> SdlWindowBackend::Translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return InputEvent{Type::Quit, {}};
        case SDL_APP_WILLENTERBACKGROUND:
            return InputEvent{Type::Paused, {}};
        case SDL_APP_DIDENTERFOREGROUND:
            return InputEvent{Type::Resumed, {}};
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return InputEvent{
                event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                MouseToOutput(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent{Type::PointerMove, MouseToOutput(event.motion.x, event.motion.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event.tfinger);
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> SdlWindowBackend::TranslateWindowEvent(const SDL_WindowEvent& event) {
    using Type = InputEvent::Type;
    const bool wasAway = IsAway();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FollowWindowSize();
            return InputEvent{Type::Resized, {}};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            _hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _hidden = false;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // A finger that slides off the window lifts there.
            if (!_primaryFinger) return std::nullopt;
            _primaryFinger.reset();
            return InputEvent{Type::PointerUp, _lastFinger};
        default:
            return std::nullopt;
    }
    if (IsAway() == wasAway) return std::nullopt;
    return InputEvent{IsAway() ? Type::Paused : Type::Resumed, {}};
}

void SdlWindowBackend::FollowWindowSize() {
    if (!_surfaceDevice) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    _surfaceDevice->ResizeFrame(width, height);
}

bool SdlWindowBackend::ResizeOutput(int width, int height) {
    // A frame of its own takes the size and is shown scaled into the window as it is; a
    // graphics device draws at the window's size, which the window manager may refuse.
    if (_surfaceDevice) return _surfaceDevice->ResizeFrame(width, height);
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    // High-DPI windows have more output pixels than window coordinates.
    const float scale = windowW > 0 ? static_cast<float>(Device().OutputWidth()) / windowW : 1.0f;
    SDL_SetWindowSize(_window, static_cast<int>(std::lround(width / scale)),
                      static_cast<int>(std::lround(height / scale)));
    return Device().OutputWidth() == width && Device().OutputHeight() == height;
}

void SdlWindowBackend::WaitForEvents(int milliseconds) {
    // Without an event to fill in SDL only waits, and the event stays queued.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

std::optional<InputEvent> SdlWindowBackend::TranslateFinger(const SDL_TouchFingerEvent& event) {
    using Type = InputEvent::Type;
    // Only the first finger down is the pointer, until it lifts.
    if (event.type == SDL_FINGERDOWN && !_primaryFinger) _primaryFinger = event.fingerId;
    if (!_primaryFinger || *_primaryFinger != event.fingerId) return std::nullopt;
    const bool inside = event.x >= 0.0f && event.x <= 1.0f && event.y >= 0.0f && event.y <= 1.0f;
    const Vector2 position{
        std::clamp(event.x, 0.0f, 1.0f) * static_cast<float>(Device().OutputWidth()),
        std::clamp(event.y, 0.0f, 1.0f) * static_cast<float>(Device().OutputHeight())};
    _lastFinger = position;
    if (event.type == SDL_FINGERDOWN) return InputEvent{Type::PointerDown, position};
    // A finger that slides off the window lifts at its edge.
    if (event.type == SDL_FINGERMOTION && inside) return InputEvent{Type::PointerMove, position};
    _primaryFinger.reset();
    return InputEvent{Type::PointerUp, position};
}

}  // namespace engine

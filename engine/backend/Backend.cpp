#include "engine/backend/Backend.h"

#include <SDL.h>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Beyond this a size is a typo, not a screen.
constexpr int kMaxWindowSide = 16384;

}  // namespace

Backend::Backend() : _startCounter(SDL_GetPerformanceCounter()) {}

Backend::~Backend() {
    Detach();
}

void Backend::Attach(std::unique_ptr<RenderDevice> device) {
    _device = std::move(device);
    _text = std::make_unique<TextRasterizer>(*_device);
}

void Backend::Detach() {
    // The rasterizer was built on the device, so it goes first.
    _text.reset();
    _device.reset();
}

const PlatformEvents& Backend::PollEvents() {
    _tracker.BeginFrame();
    _scratch.clear();
    CollectPlatformEvents(_scratch);
    for (const InputEvent& event : _scratch)
        _tracker.Apply(event);
    for (const InputEvent& event : _injected)
        _tracker.Apply(event);
    // Cleared once applied, so an injected event counts in one frame.
    _injected.clear();
    return _tracker.Events();
}

void Backend::Inject(const InputEvent& event) {
    _injected.push_back(event);
}

double Backend::Now() const {
    // Counter ticks become seconds: 5000000 ticks at 1000000000 per second give 0.005.
    const uint64_t elapsed = SDL_GetPerformanceCounter() - _startCounter;
    return static_cast<double>(elapsed) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::unique_ptr<Backend> CreateBackend(const BackendOptions& options, std::string* failure) {
    std::string reason;
    std::unique_ptr<Backend> backend;
    if (options.width <= 0 || options.height <= 0 || options.width > kMaxWindowSide ||
        options.height > kMaxWindowSide) {
        reason = fmt::format("bad size {} x {}", options.width, options.height);
        Log::Error("backend: {}", reason);
    } else if (options.headless) {
        backend = OffscreenBackend::Create(options);
        if (!backend) reason = "the offscreen renderer did not start";
    } else {
        backend = SdlWindowBackend::Create(options, reason);
    }
    if (failure) *failure = backend ? std::string() : reason;
    return backend;
}

}  // namespace engine

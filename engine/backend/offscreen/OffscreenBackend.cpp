#include "engine/backend/offscreen/OffscreenBackend.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<Backend> OffscreenBackend::Create(const BackendOptions& options) {
    // Whatever opens SDL video or audio later in a headless run must not reach for a display
    // or a sound card.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("offscreen: cannot make a {} x {} frame: {}", options.width, options.height,
                   SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("offscreen: no software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<OffscreenBackend> backend(new OffscreenBackend());
    auto device = std::make_unique<SdlRenderDevice>(renderer, surface);
    backend->_frame = device.get();
    backend->Attach(std::move(device));
    return backend;
}

bool OffscreenBackend::ResizeOutput(int width, int height) {
    return _frame && _frame->ResizeFrame(width, height);
}

OffscreenBackend::~OffscreenBackend() {
    Detach();
}

}  // namespace engine

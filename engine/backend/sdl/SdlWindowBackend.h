#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

// A resizable portrait window with an accelerated, vsynced renderer (software when the GPU
// path is missing). Mouse and the first finger become the one primary pointer.
class SdlWindowBackend final : public Backend {
public:
    // Null when there is no display, window or renderer; `failure` then says which.
    static std::unique_ptr<Backend> Create(const BackendOptions& options, std::string& failure);
    ~SdlWindowBackend() override;

    bool IsHeadless() const override { return false; }

protected:
    void CollectPlatformEvents(std::vector<InputEvent>& out) override;

private:
    SdlWindowBackend() = default;
    // Empty when the window is up, else why not.
    std::string Open(const BackendOptions& options);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) const;
    std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& event);
    Vector2 MouseToOutput(int x, int y) const;

    SDL_Window* _window = nullptr;
    bool _videoStarted = false;
    std::optional<SDL_FingerID> _primaryFinger;
};

}  // namespace engine

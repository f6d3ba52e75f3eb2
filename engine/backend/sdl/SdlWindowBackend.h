#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class SdlRenderDevice;

// A resizable portrait window with an accelerated, vsynced renderer; without a graphics
// device, a frame of the window's size drawn with the offscreen rasterizer. Mouse and the first
// finger become the one primary pointer.
class SdlWindowBackend final : public Backend {
public:
    // Null when there is no display, window or renderer; `failure` then says which.
    static std::unique_ptr<Backend> Create(const BackendOptions& options, std::string& failure);
    ~SdlWindowBackend() override;

    bool IsHeadless() const override { return false; }
    bool IsHidden() const override { return _hidden; }
    bool ResizeOutput(int width, int height) override;
    bool PresentsWithVsync() const override { return _vsync; }
    void WaitForEvents(int milliseconds) override;

protected:
    void CollectPlatformEvents(std::vector<InputEvent>& out) override;

private:
    SdlWindowBackend() = default;
    // Empty when the window is up, else why not.
    std::string Open(const BackendOptions& options);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    // Focus and visibility become one "away" state: Paused when it begins, Resumed when the
    // window is both shown and focused again.
    std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event);
    bool IsAway() const { return _hidden || !_focused; }
    std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& event);
    Vector2 MouseToOutput(int x, int y) const;
    // A frame of our own gets the window's new size, so the game draws the whole window.
    void FollowWindowSize();

    SDL_Window* _window = nullptr;
    bool _videoStarted = false;
    std::optional<SDL_FingerID> _primaryFinger;
    Vector2 _lastFinger;
    // A window starts shown; without a window manager it may never be told it has focus.
    bool _focused = true;
    bool _hidden = false;
    // The renderer waits for the display's refresh when presenting.
    bool _vsync = false;
    // Without a graphics device: the device drawing into a frame of our own (with the
    // offscreen rasterizer), owned by the Backend; null with a renderer on the window.
    SdlRenderDevice* _surfaceDevice = nullptr;
};

}  // namespace engine

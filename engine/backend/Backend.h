#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/BackendOptions.h"
#include "engine/backend/InputEvent.h"
#include "engine/backend/PlatformEvents.h"
#include "engine/backend/PointerTracker.h"
#include "engine/backend/RenderDevice.h"
#include "engine/backend/TextRasterizer.h"

namespace engine {

// The platform the game runs on: a window (SDL accelerated renderer, input, audio device) or
// headless (offscreen software renderer, no input but injected events, no audio device). The
// game cannot tell which, except through IsHeadless.
class Backend {
public:
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    RenderDevice& Device() { return *_device; }
    const RenderDevice& Device() const { return *_device; }
    TextRasterizer& Text() { return *_text; }

    // Once per frame: gathers what the platform reported since the last call, then the
    // injected events, in the order they were injected.
    const PlatformEvents& PollEvents();
    // The result of the last PollEvents.
    const PlatformEvents& Events() const { return _tracker.Events(); }
    // Queues an event for the next PollEvents (tests, scripted input, headless runs).
    void Inject(const InputEvent& event);

    virtual bool IsHeadless() const = 0;
    // Whether nobody can see the output (minimised or hidden window); frames are then wasted.
    virtual bool IsHidden() const { return false; }
    // Whether presenting a frame waits for the display's refresh (which then paces frames).
    virtual bool PresentsWithVsync() const { return false; }
    // Sleeps until the platform has an event or `milliseconds` pass; the event stays queued
    // for the next PollEvents. Returns at once where there is nothing to wait on.
    virtual void WaitForEvents(int milliseconds) {}
    // Makes the output `width` x `height` pixels between frames, as a replay meets a recorded
    // resize. False, with the output as it was, where the platform cannot.
    virtual bool ResizeOutput(int width, int height) { return false; }
    // Whether audio should open a real device; headless runs use SDL's dummy audio driver.
    bool HasAudioDevice() const { return !IsHeadless(); }
    // Seconds on the real (performance-counter) clock since the backend started.
    double Now() const;

protected:
    Backend();
    // Takes the device and starts text on it. Called once by the concrete backend.
    void Attach(std::unique_ptr<RenderDevice> device);
    // Ends text and the device; concrete backends call it before tearing down what the
    // device draws into.
    void Detach();
    virtual void CollectPlatformEvents(std::vector<InputEvent>& out) = 0;

private:
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<TextRasterizer> _text;
    PointerTracker _tracker;
    std::vector<InputEvent> _injected;
    std::vector<InputEvent> _scratch;
    uint64_t _startCounter;
};

// The backend `options` ask for; null when it cannot start (logged), e.g. a window without a
// display or a size that is not positive. `failure`, when given, receives the reason in words a
// player can act on.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options,
                                       std::string* failure = nullptr);

}  // namespace engine

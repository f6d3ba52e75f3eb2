/*
 * Turns a stream of input events into per-frame flags and lasting states. A frame is BeginFrame,
 * then Apply for each event, then a read of Events; without BeginFrame, the flags of earlier
 * frames would remain set.
 */
#include "engine/backend/PointerTracker.h"

namespace engine {

void PointerTracker::BeginFrame() {
    _events.pointer.pressedThisFrame = false;
    _events.pointer.releasedThisFrame = false;
    _events.resized = false;
    _events.paused = false;
    _events.resumed = false;
}

// Shared by PointerUp and Paused; the held check keeps a pause with no press from reporting a
// release.
void PointerTracker::Release() {
    if (!_events.pointer.held) return;
    _events.pointer.held = false;
    _events.pointer.releasedThisFrame = true;
}

void PointerTracker::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    PointerState& pointer = _events.pointer;
    switch (event.type) {
        case Type::PointerDown:
            pointer.position = event.position;
            if (pointer.held) return;
            pointer.held = true;
            pointer.pressedThisFrame = true;
            return;
        case Type::PointerMove:
            pointer.position = event.position;
            return;
        case Type::PointerUp:
            if (!pointer.held) return;
            pointer.position = event.position;
            Release();
            return;
        case Type::Quit:
            _events.quitRequested = true;
            return;
        case Type::Resized:
            _events.resized = true;
            return;
        case Type::Paused:
            // Repeated pause events are dropped, so `paused` is raised once per trip to the
            // background. Resumed mirrors this and does nothing unless a pause came first.
            if (_events.inBackground) return;
            _events.inBackground = true;
            _events.paused = true;
            Release();
            return;
        case Type::Resumed:
            if (!_events.inBackground) return;
            _events.inBackground = false;
            _events.resumed = true;
            return;
    }
}

}  // namespace engine

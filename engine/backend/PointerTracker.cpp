#include "engine/backend/PointerTracker.h"

namespace engine {

void PointerTracker::BeginFrame() {
    _events.pointer.pressedThisFrame = false;
    _events.pointer.releasedThisFrame = false;
    _events.resized = false;
    _events.paused = false;
    _events.resumed = false;
    _events.pointerEvents.clear();
}

void PointerTracker::Queue(InputEvent::Type type, Vector2 position) {
    _events.pointerEvents.push_back({type, position});
}

void PointerTracker::Release(Vector2 position) {
    if (!_events.pointer.held) return;
    _events.pointer.held = false;
    _events.pointer.releasedThisFrame = true;
    Queue(InputEvent::Type::PointerUp, position);
}

void PointerTracker::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    PointerState& pointer = _events.pointer;
    switch (event.type) {
        case Type::PointerDown:
            pointer.position = event.position;
            if (pointer.held) {
                Queue(Type::PointerMove, event.position);
                return;
            }
            pointer.held = true;
            pointer.pressedThisFrame = true;
            Queue(Type::PointerDown, event.position);
            return;
        case Type::PointerMove:
            pointer.position = event.position;
            Queue(Type::PointerMove, event.position);
            return;
        case Type::PointerUp:
            if (!pointer.held) return;
            pointer.position = event.position;
            Release(event.position);
            return;
        case Type::Quit:
            _events.quitRequested = true;
            return;
        case Type::Resized:
            _events.resized = true;
            return;
        case Type::Paused:
            if (_events.inBackground) return;
            _events.inBackground = true;
            _events.paused = true;
            Release(pointer.position);
            return;
        case Type::Resumed:
            if (!_events.inBackground) return;
            _events.inBackground = false;
            _events.resumed = true;
            return;
    }
}

}  // namespace engine

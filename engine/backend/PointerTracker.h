#pragma once

#include "engine/backend/InputEvent.h"
#include "engine/backend/PlatformEvents.h"

namespace engine {

// Folds a frame's InputEvents into PlatformEvents.
class PointerTracker {
public:
    // Starts a new frame: the one-frame flags go back to false.
    void BeginFrame();
    // A second press while held only moves the pointer; a release while not held is ignored.
    // Pausing while held releases the pointer, since its release may never arrive. Each
    // change of the pointer is also queued, as the pointer saw it, in pointerEvents.
    void Apply(const InputEvent& event);
    const PlatformEvents& Events() const { return _events; }

private:
    void Release(Vector2 position);
    void Queue(InputEvent::Type type, Vector2 position);

    PlatformEvents _events;
};

}  // namespace engine

/*
 * Keeps one pointer state for the whole process, created on first use, which frame steps overwrite
 * and readers see by const reference.
 */
#include "engine/input/Input.h"

namespace engine {

namespace {
PointerState& State() {
    static PointerState state;
    return state;
}
}  // namespace

const PointerState& Input::pointer() {
    return State();
}

void Input::BeginFrame() {
    State().pressedThisFrame = false;
    State().releasedThisFrame = false;
}

void Input::Set(const PointerState& state) {
    State() = state;
}

void Input::Reset() {
    State() = PointerState{};
}

}  // namespace engine

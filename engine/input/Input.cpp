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
    State().pressed = false;
    State().released = false;
}

void Input::PointerDown(Vector2 position) {
    PointerState& s = State();
    s.position = position;
    if (!s.held)
        s.pressed = true;
    s.held = true;
}

void Input::PointerMove(Vector2 position) {
    State().position = position;
}

void Input::PointerUp(Vector2 position) {
    PointerState& s = State();
    s.position = position;
    if (s.held)
        s.released = true;
    s.held = false;
}

void Input::Reset() {
    State() = PointerState{};
}

}  // namespace engine

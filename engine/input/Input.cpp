#include "engine/input/Input.h"

#include <vector>

namespace engine {

namespace {

struct Frame {
    PointerState state;
    std::vector<InputEvent> events;
};

Frame& TheFrame() {
    static Frame frame;
    return frame;
}

}  // namespace

const PointerState& Input::pointer() {
    return TheFrame().state;
}

std::span<const InputEvent> Input::pointerEvents() {
    return TheFrame().events;
}

void Input::BeginFrame() {
    Frame& frame = TheFrame();
    frame.state.pressedThisFrame = false;
    frame.state.releasedThisFrame = false;
    frame.events.clear();
}

void Input::Set(const PointerState& state, std::span<const InputEvent> events) {
    Frame& frame = TheFrame();
    frame.state = state;
    frame.events.assign(events.begin(), events.end());
}

void Input::Reset() {
    TheFrame() = Frame{};
}

}  // namespace engine

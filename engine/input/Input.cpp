#include "engine/input/Input.h"

namespace engine {

namespace {
PointerState& SharedPointer() {
    static PointerState state;
    return state;
}
}  // namespace

const PointerState& Input::pointer() {
    return SharedPointer();
}

void Input::BeginFrame() {
    SharedPointer().pressedThisFrame = false;
    SharedPointer().releasedThisFrame = false;
}

void Input::Set(const PointerState& state) {
    SharedPointer() = state;
}

void Input::Reset() {
    SharedPointer() = PointerState{};
}

}  // namespace engine

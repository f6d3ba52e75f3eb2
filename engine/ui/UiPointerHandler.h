#pragma once

namespace engine {

// A control that takes presses (Button, Toggle). The UI input step gives the press to the
// nearest handler above the top-most raycast target under the pointer.
class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    // Whether presses reach it now (enabled, interactable, groups allowing).
    virtual bool AcceptsPointer() const = 0;
    virtual void OnPointerDown() {}
    // The press ends: released anywhere, or a drag of a scroll view took it over.
    virtual void OnPointerUp() {}
    // Released over the same control it was pressed on.
    virtual void OnPointerClick() {}
};

}  // namespace engine

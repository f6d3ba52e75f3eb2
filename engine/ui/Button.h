#pragma once

#include "engine/backend/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ButtonTransition.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class Graphic;

// A pressable control. onClick fires when the pointer is released over the same button it
// was pressed on, while the button is interactable (its own switch and every CanvasGroup
// above it). While pressed it scales by pressedScale (default) or tints its node's graphic.
// It needs a raycast target on its node or below it to be pressed.
//
// Template fields: "interactable" (bool), "transition" ("None" | "ColorTint" | "Scale"),
// "pressedScale" (float).
class Button : public Component, public UiPointerHandler {
public:
    UiEvent<> onClick;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own switch and the groups above it.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    ButtonTransition transition() const { return _transition; }
    void SetTransition(ButtonTransition transition) { _transition = transition; }
    float pressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }
    static constexpr Color kPressedTint{200, 200, 200, 255};
    static constexpr Color kDisabledTint{200, 200, 200, 128};

    bool AcceptsPointer() const override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

protected:
    void OnDisable() override;

private:
    Graphic* TargetGraphic() const;
    void ShowPressed(bool pressed);
    void ShowState();

    bool _interactable = true;
    bool _pressed = false;
    ButtonTransition _transition = ButtonTransition::Scale;
    float _pressedScale = 0.92f;
    Vector3 _restScale = Vector3::one();
};

}  // namespace engine

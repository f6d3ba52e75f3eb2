/*
 * Tracks a press and shows it by scale or tint. Presses and clicks need AcceptsPointer; a release
 * does not, so a press can end even if the button was blocked meanwhile. ShowPressed changes
 * _pressed and the look together, and disabling the component or switching interaction off ends a
 * press through it too.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // With the Scale transition only ShowPressed restores the size; ShowState deals with tints
    // alone.
    if (!interactable && _pressed) ShowPressed(false);
    ShowState();
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::AcceptsPointer() const {
    return isActiveAndEnabled() && IsInteractable();
}

void Button::OnPointerDown() {
    if (!AcceptsPointer()) return;
    ShowPressed(true);
}

void Button::OnPointerUp() {
    if (_pressed) ShowPressed(false);
}

void Button::OnPointerClick() {
    if (!AcceptsPointer()) return;
    onClick.Invoke();
}

void Button::OnDisable() {
    if (_pressed) ShowPressed(false);
}

Graphic* Button::TargetGraphic() const {
    return GetComponent<Graphic>();
}

void Button::ShowPressed(bool pressed) {
    _pressed = pressed;
    switch (_transition) {
        case ButtonTransition::Scale:
            if (pressed) {
                // Read at press time, so the current scale is the one restored: 2.0 shrinks to
                // 1.84 at the default 0.92, then returns to 2.0.
                _restScale = transform().localScale();
                transform().SetLocalScale(_restScale * _pressedScale);
            } else {
                transform().SetLocalScale(_restScale);
            }
            return;
        case ButtonTransition::ColorTint:
            ShowState();
            return;
        case ButtonTransition::None:
            return;
    }
}

void Button::ShowState() {
    if (_transition != ButtonTransition::ColorTint) return;
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (!_interactable) {
        graphic->SetStateTint(kDisabledTint);
    } else {
        graphic->SetStateTint(_pressed ? kPressedTint : Color::White());
    }
}

}  // namespace engine

/*
 * Keeps an on/off value and shows or hides a graphic node to match. A click goes through SetIsOn,
 * which stores the value and updates the graphic before it calls the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(GameObject* graphic) {
    _graphic = graphic;
    // Applies the current value at once, so a mark attached while off is hidden.
    ShowGraphic();
}

bool Toggle::AcceptsPointer() const {
    return isActiveAndEnabled() && _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Toggle::OnPointerClick() {
    if (AcceptsPointer()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    GameObject* mark = _graphic.Get();
    // The toggle's own node is never hidden by its value.
    if (!mark || mark == &gameObject()) return;
    mark->SetActive(_isOn);
}

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class GameObject;

// An on/off switch. A click flips it; onValueChanged fires only when the value really
// changes (setting the value it already has is silent). The graphic node (the check mark) is
// shown while on.
//
// Template fields: "isOn" (bool), "graphic" (node path in the template), "interactable".
class Toggle : public Component, public UiPointerHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Sets the value without calling the listeners (restoring a stored state).
    void SetIsOnWithoutNotify(bool on);

    GameObject* graphic() const { return _graphic.Get(); }
    void SetGraphic(GameObject* graphic);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool AcceptsPointer() const override;
    void OnPointerClick() override;

private:
    void ShowGraphic();

    bool _isOn = false;
    bool _interactable = true;
    Ref<GameObject> _graphic;
};

}  // namespace engine

/*
 * Finds the button on its own object and hooks a sound to its clicks until the component is
 * destroyed.
 */
#include "ui/widget/ButtonAudio.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "manager/GameFacade.h"

namespace Tezmo {

void ButtonAudio::Awake() {
    _button = GetComponent<engine::Button>();
    // Without a button no listener is added, and OnDestroy skips the removal.
    if (!_button) {
        engine::Log::Warning("ButtonAudio: no button on {}", gameObject().name());
        return;
    }
    _listener = _button->onClick.AddListener([this] { on_click(); });
}

void ButtonAudio::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void ButtonAudio::on_click() const {
    GameFacade::Instance().TzAudioManager().PlayAudio(_clipName, true, true, false);
}

}  // namespace Tezmo

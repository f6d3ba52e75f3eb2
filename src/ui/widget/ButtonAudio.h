#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

namespace Tezmo {

// Plays a sound each time the button on its object is clicked (copies may overlap).
//
// Template fields ("ButtonAudio"): "_clipName" (sound name under "Audio/").
class ButtonAudio : public engine::Component {
public:
    std::string _clipName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void on_click() const;

    engine::Ref<engine::Button> _button;
    uint64_t _listener = 0;
};

}  // namespace Tezmo

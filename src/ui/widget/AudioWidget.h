#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Tezmo {

// Plays a sound each time its object becomes active, unless that sound is still playing.
//
// Template fields ("AudioWidget"): "_clipName" (sound name under "Audio/"), "_per" (volume
// factor, 1).
class AudioWidget : public engine::Component {
public:
    std::string _clipName;
    float _per = 1.0f;

protected:
    void OnEnable() override;
};

}  // namespace Tezmo

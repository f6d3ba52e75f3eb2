#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Tezmo {

// Hides its object `_duration` seconds of game time after each time it becomes active.
class AutoHide : public engine::Component {
public:
    float _duration = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine hide_later();
    void hide();

    engine::RoutineHandle _pending;
};

}  // namespace Tezmo

#pragma once

#include "manager/GameSpeed.h"

namespace Tezmo {

// A dialog's stop of game time, held in the game's speed under the dialog's own reason.
// Holding twice is one hold and a release without a hold leaves the clock alone, so a dialog
// may release on every way out; whatever else holds time keeps it stopped.
class GamePause {
public:
    explicit GamePause(TimeHold reason) : _reason(reason) {}
    void Hold();
    void Release();

private:
    TimeHold _reason;
};

}  // namespace Tezmo

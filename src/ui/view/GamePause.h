#pragma once

namespace Tezmo {

// A dialog's stop of game time: Hold sets the time scale to zero and keeps the scale it
// found, Release gives that scale back. Holding twice keeps the first scale found, and a
// release without a hold leaves the clock alone, so a dialog may release on every way out.
// Destruction releases nothing: a view torn down with its scene must not write the clock
// that leaving the battle has already set back.
class GamePause {
public:
    void Hold();
    void Release();

private:
    bool _held = false;
    float _scaleFound = 1.0f;
};

}  // namespace Tezmo

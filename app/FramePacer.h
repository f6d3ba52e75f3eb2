#pragma once

#include <optional>

namespace host {

// Paces the window's frames to a steady rate with a deadline clock: each frame is due one
// period after the last one was due, not after it ended, so a slow frame does not push every
// later one. A renderer that waits for the display's refresh paces itself; then nothing more
// is waited.
class FramePacer {
public:
    static constexpr int kDefaultFps = 60;
    static constexpr int kMinFps = 1;
    static constexpr int kMaxFps = 240;

    explicit FramePacer(int framesPerSecond = kDefaultFps);

    // Seconds to wait before the next frame, for a frame that ended at `now` (seconds on a
    // steady clock). `vsync`: presenting waited for the display. A frame more than a whole
    // period late starts a new schedule instead of hurrying the next frames to catch up.
    double Delay(double now, bool vsync = false);
    double Period() const { return _period; }

private:
    double _period;
    std::optional<double> _due;
    // When the frame now ending began (after the last wait).
    std::optional<double> _frameStart;
};

}  // namespace host

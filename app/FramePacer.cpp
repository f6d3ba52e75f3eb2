#include "FramePacer.h"

#include <algorithm>

namespace host {

namespace {

// A frame interval this close to the period, with vsync on, means the display paced it.
constexpr double kVsyncShare = 0.75;

}  // namespace

FramePacer::FramePacer(int framesPerSecond)
    : _period(1.0 / std::clamp(framesPerSecond, kMinFps, kMaxFps)) {}

double FramePacer::Delay(double now, bool vsync) {
    // A frame that took most of a period with vsync on was held by the display: it paces.
    if (vsync && _frameStart && now - *_frameStart >= kVsyncShare * _period) {
        _due = now;
        _frameStart = now;
        return 0.0;
    }
    if (!_due) _due = now;
    *_due += _period;
    if (now - *_due > _period) _due = now;
    const double delay = std::max(0.0, *_due - now);
    _frameStart = now + delay;
    return delay;
}

}  // namespace host

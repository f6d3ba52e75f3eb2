#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// Names one tween of the TweenService and configures it in a chain that reads like the
// animation it describes:
//
//   Tween::MoveTo(coin.transform(), target, 1.0f).Ease(Ease::InOutQuad).OnComplete(done);
//
// A handle is a plain id: copying it is cheap, and once the tween has ended (or was never
// made, because its target was already gone) every call is a no-op.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : _id(id) {}

    uint64_t id() const { return _id; }
    // True while the tween runs or waits out its delay and its target lives.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // Seconds to wait before starting; the start value is read when the wait is over.
    TweenHandle& Delay(float seconds);
    TweenHandle& Ease(engine::Ease ease);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Called after every change of the value, the last one included.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // Advances by the unscaled delta, so it goes on while the game is paused.
    TweenHandle& Unscaled(bool unscaled = true);
    // Plays `loops` cycles (-1: for ever); completion fires after the last one.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);

    // Stops the tween; with `complete` it jumps to its end value and fires OnComplete.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

private:
    uint64_t _id = 0;
};

}  // namespace engine

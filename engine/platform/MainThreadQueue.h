#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Callbacks posted from other threads (the ad SDKs' workers) and run on the frame thread at
// the start of the next frame, in the order they were posted.
//
// Each callback carries the channel its thread posted it on (see Channel). Callbacks of one
// channel come in an order its sender decides, while different senders race each other; a
// replay therefore asks for the recorded channels, in order, and not merely for a number.
class MainThreadQueue {
public:
    // What the calling thread posts while it exists is on the channel `name` (0 when no
    // channel is open, as on the frame thread). Channels nest; the outer one comes back at the
    // end of the scope.
    class Channel {
    public:
        explicit Channel(std::string_view name);
        ~Channel();
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;

    private:
        uint32_t _outer;
    };

    // A channel's number for `name`: the same in every run of the game, and never 0.
    static uint32_t ChannelOf(std::string_view name);

    static MainThreadQueue& Instance();

    void Post(std::function<void()> callback);
    // Runs everything posted so far; callbacks posted while draining wait for the next drain.
    // An exception escaping a callback is logged and the drain goes on.
    void Drain();
    size_t Pending() const;
    // The channels of the callbacks the last drain ran, in order (what a recording keeps).
    const std::vector<uint32_t>& LastDrained() const { return _lastDrained; }

    // A replay delivers what the recorded frame delivered: the next drain waits until a
    // callback of each of `channels` has come (the other threads answer in their own time) and
    // runs those alone, each the oldest of its channel, in the order given. Nothing returns
    // to draining everything.
    void ExpectNextDrain(std::optional<std::vector<uint32_t>> channels);
    // Whether the last drain gave up waiting for what it expected while the senders were
    // still busy (the replay went apart from its recording).
    bool MissedLastDrain() const { return _missedLastDrain; }
    // How many expected callbacks the last drain found would never come: every sender had
    // nothing left to do. A sender may drop an answer for an ad the frame thread has just let
    // go, as the recorded session's sender did not, being quicker.
    size_t LostLastDrain() const { return _lostLastDrain; }
    // Tells a waiting drain whether every thread that posts here is idle, with nothing queued.
    // Called on the frame thread, without the queue's lock held; it must not block.
    void SetSendersIdle(std::function<bool()> idle);

    // The thread that drains the queue; set by the engine when it starts.
    void BindToCurrentThread();
    bool IsFrameThread() const;

private:
    struct Posted {
        uint32_t channel = 0;
        std::function<void()> callback;
    };

    // The simulated networks answer after delays of real time, and on a loaded machine under the
    // sanitizers a thread can be kept from running for seconds: only a long silence means the
    // replay went apart from its recording.
    static constexpr std::chrono::seconds kLongestWait{60};
    static constexpr std::chrono::milliseconds kIdleCheck{20};

    std::vector<Posted> take();
    // Waits until the expected callbacks are all posted, or can never be; under the lock.
    void awaitExpected(std::unique_lock<std::mutex>& lock);
    bool holdsAll(const std::vector<uint32_t>& channels) const;

    mutable std::mutex _mutex;
    std::condition_variable _posted;
    std::optional<std::vector<uint32_t>> _expected;
    std::vector<uint32_t> _lastDrained;
    bool _missedLastDrain = false;
    size_t _lostLastDrain = 0;
    std::function<bool()> _sendersIdle;
    std::vector<Posted> _pending;
    std::thread::id _frameThread = std::this_thread::get_id();
};

}  // namespace engine

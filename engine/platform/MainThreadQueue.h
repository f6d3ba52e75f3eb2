#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

// Callbacks posted from other threads (the ad SDKs' workers) and run on the frame
// thread at the start of the next frame, in the order they were posted.
class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> callback);
    // Runs everything posted so far; callbacks posted while draining wait for the next drain.
    // An exception escaping a callback is logged and the drain goes on.
    void Drain();
    size_t Pending() const;
    // How many callbacks the last drain ran (what a recording keeps of the frame).
    size_t LastDrained() const { return _lastDrained; }

    // A replay delivers what the recorded frame delivered: the next drain waits for exactly
    // `count` callbacks (the other threads answer in their own time) and runs those alone.
    // Nothing returns to draining everything.
    void ExpectNextDrain(std::optional<size_t> count);
    // Whether the last drain gave up waiting for what it expected.
    bool MissedLastDrain() const { return _missedLastDrain; }

    // The thread that drains the queue; set by the engine when it starts.
    void BindToCurrentThread();
    bool IsFrameThread() const;

private:
    // The simulated networks answer after delays of real time, and on a loaded machine under the
    // sanitizers a thread can be kept from running for seconds: only a long silence means the
    // replay went apart from its recording.
    static constexpr std::chrono::seconds kLongestWait{60};

    std::vector<std::function<void()>> take();

    mutable std::mutex _mutex;
    std::condition_variable _posted;
    std::optional<size_t> _expected;
    size_t _lastDrained = 0;
    bool _missedLastDrain = false;
    std::vector<std::function<void()>> _pending;
    std::thread::id _frameThread = std::this_thread::get_id();
};

}  // namespace engine

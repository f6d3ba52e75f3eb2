#pragma once

#include <functional>
#include <mutex>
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

    // The thread that drains the queue; set by the engine when it starts.
    void BindToCurrentThread();
    bool IsFrameThread() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::thread::id _frameThread = std::this_thread::get_id();
};

}  // namespace engine

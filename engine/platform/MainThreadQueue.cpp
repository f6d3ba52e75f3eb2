/*
 * Hands work from any thread to the thread that calls Drain. Post only appends under the mutex,
 * even when called on the frame thread itself.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Taking the whole list lets callbacks run without the lock, so they may call Post
        // themselves. If two are drained and the first posts a third, Pending() is then 1 and the
        // third waits.
        batch.swap(_pending);
    }
    for (auto& callback : batch) {
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            Log::Error("main-thread callback failed: {}", e.what());
        } catch (...) {
            Log::Error("main-thread callback failed with an unknown exception");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

void MainThreadQueue::BindToCurrentThread() {
    std::lock_guard lock(_mutex);
    _frameThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsFrameThread() const {
    std::lock_guard lock(_mutex);
    return std::this_thread::get_id() == _frameThread;
}

}  // namespace engine

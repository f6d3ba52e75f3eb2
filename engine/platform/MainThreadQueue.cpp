#include "engine/platform/MainThreadQueue.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/platform/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(callback));
    }
    _posted.notify_all();
}

void MainThreadQueue::ExpectNextDrain(std::optional<size_t> count) {
    std::lock_guard lock(_mutex);
    _expected = count;
}

std::vector<std::function<void()>> MainThreadQueue::take() {
    std::unique_lock lock(_mutex);
    std::vector<std::function<void()>> batch;
    if (!_expected) {
        batch.swap(_pending);
        return batch;
    }
    const size_t count = *_expected;
    _missedLastDrain =
        !_posted.wait_for(lock, kLongestWait, [&] { return _pending.size() >= count; });
    const auto end =
        _pending.begin() + static_cast<std::ptrdiff_t>(std::min(count, _pending.size()));
    batch.assign(std::make_move_iterator(_pending.begin()), std::make_move_iterator(end));
    _pending.erase(_pending.begin(), end);
    return batch;
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch = take();
    _lastDrained = batch.size();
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

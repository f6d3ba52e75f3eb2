#include "sdk/sim/Worker.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace sdk::sim {

Worker::Worker(std::string name) : _name(std::move(name)), _thread([this] { Run(); }) {}

Worker::~Worker() {
    Stop();
}

void Worker::Post(Task task, std::chrono::milliseconds delay) {
    if (!task) return;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _queue.push(Entry{Clock::now() + delay, _nextSequence++, std::move(task)});
    }
    _wake.notify_one();
}

void Worker::Stop() {
    std::priority_queue<Entry, std::vector<Entry>, Later> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_queue);
    }
    _wake.notify_all();
    _idle.notify_all();
    if (!_thread.joinable()) return;
    if (IsWorkerThread()) {
        engine::Log::Error("{} worker asked to stop itself; the thread is left to end alone",
                           _name);
        _thread.detach();
        return;
    }
    _thread.join();
    // `dropped` goes here, outside the lock: the tasks' captures may do work when destroyed.
}

bool Worker::IsWorkerThread() const {
    return std::this_thread::get_id() == _thread.get_id();
}

std::thread::id Worker::ThreadId() const {
    return _thread.get_id();
}

bool Worker::WaitIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    // A task still waiting for its delay counts as queued, so it keeps this blocked. Stopping
    // counts as idle.
    return _idle.wait_for(lock, timeout,
                          [this] { return _stopping || (!_running && _queue.empty()); });
}

void Worker::Run() {
    // What this thread hands to the frame thread outside any sender's task is the worker's own.
    const engine::MainThreadQueue::Channel channel(_name);
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_queue.empty()) {
            _idle.notify_all();
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            continue;
        }
        const auto due = _queue.top().due;
        if (Clock::now() < due) {
            _wake.wait_until(lock, due);
            continue;
        }
        Task task = std::move(const_cast<Entry&>(_queue.top()).task);
        _queue.pop();
        _running = true;
        lock.unlock();
        RunOne(task);
        task = nullptr;
        lock.lock();
        _running = false;
    }
    _idle.notify_all();
}

void Worker::RunOne(Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::Log::Error("{} callback failed: {}", _name, e.what());
    } catch (...) {
        engine::Log::Error("{} callback failed with an unknown exception", _name);
    }
}

}  // namespace sdk::sim

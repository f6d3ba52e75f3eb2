#include "engine/platform/MainThreadQueue.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"

namespace engine {

namespace {

thread_local uint32_t tChannel = 0;

}  // namespace

MainThreadQueue::Channel::Channel(std::string_view name) : _outer(tChannel) {
    tChannel = ChannelOf(name);
}

MainThreadQueue::Channel::~Channel() {
    tChannel = _outer;
}

uint32_t MainThreadQueue::ChannelOf(std::string_view name) {
    // FNV-1a: stable across runs and builds, which std::hash is not bound to be.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash == 0 ? 1 : hash;
}

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(Posted{tChannel, std::move(callback)});
    }
    _posted.notify_all();
}

void MainThreadQueue::ExpectNextDrain(std::optional<std::vector<uint32_t>> channels) {
    std::lock_guard lock(_mutex);
    _expected = std::move(channels);
}

bool MainThreadQueue::holdsAll(const std::vector<uint32_t>& channels) const {
    std::vector<uint32_t> wanted = channels;
    for (const Posted& posted : _pending) {
        const auto it = std::find(wanted.begin(), wanted.end(), posted.channel);
        if (it != wanted.end()) wanted.erase(it);
        if (wanted.empty()) return true;
    }
    return wanted.empty();
}

void MainThreadQueue::SetSendersIdle(std::function<bool()> idle) {
    std::lock_guard lock(_mutex);
    _sendersIdle = std::move(idle);
}

void MainThreadQueue::awaitExpected(std::unique_lock<std::mutex>& lock) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    const auto ready = [&] { return holdsAll(*_expected); };
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            _missedLastDrain = true;
            return;
        }
        if (_posted.wait_for(lock, kIdleCheck, ready)) return;
        const std::function<bool()> idle = _sendersIdle;
        if (!idle) continue;
        lock.unlock();
        const bool quiet = idle();
        lock.lock();
        // What an idle sender posted is all in: if something is still missing, it never comes.
        if (quiet && !ready()) return;
    }
}

std::vector<MainThreadQueue::Posted> MainThreadQueue::take() {
    std::unique_lock lock(_mutex);
    std::vector<Posted> batch;
    _missedLastDrain = false;
    _lostLastDrain = 0;
    if (!_expected) {
        batch.swap(_pending);
        return batch;
    }
    awaitExpected(lock);
    for (const uint32_t channel : *_expected) {
        const auto it = std::find_if(_pending.begin(), _pending.end(),
                                     [&](const Posted& p) { return p.channel == channel; });
        if (it == _pending.end()) {
            if (!_missedLastDrain) ++_lostLastDrain;
            continue;
        }
        batch.push_back(std::move(*it));
        _pending.erase(it);
    }
    return batch;
}

void MainThreadQueue::Drain() {
    std::vector<Posted> batch = take();
    _lastDrained.clear();
    for (auto& posted : batch) {
        _lastDrained.push_back(posted.channel);
        try {
            if (posted.callback) posted.callback();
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

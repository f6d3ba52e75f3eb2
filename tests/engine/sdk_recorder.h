#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/sim/AdSettings.h"

namespace sdk_test {

// Records callbacks by name with the thread they came on.
class Recorder {
public:
    void Add(std::string event) {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
        _threads.push_back(std::this_thread::get_id());
        _changed.notify_all();
    }
    std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(_mutex);
        return _threads;
    }
    // Waits until `event` has been recorded (or the timeout passes); true when it was.
    bool WaitFor(const std::string& event, std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] {
            for (const auto& e : _events) {
                if (e == event) return true;
            }
            return false;
        });
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
        _threads.clear();
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
};

// Settings with delays of a few milliseconds, so the tests run fast.
inline sdk::sim::AdSettings FastSettings() {
    sdk::sim::AdSettings settings;
    for (auto* network : {&settings.taptap, &settings.mediation}) {
        network->initDelayMs = 1;
        for (auto* kind : {&network->rewardVideo, &network->banner}) {
            kind->loadDelayMinMs = 1;
            kind->loadDelayMaxMs = 3;
        }
    }
    return settings;
}

constexpr std::chrono::seconds kWait{10};

}  // namespace sdk_test

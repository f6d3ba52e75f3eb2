#pragma once

#include <mutex>

namespace sdk::sim {

// Lets an ad's callbacks through until the ad is disposed. Once Close has returned no callback
// of the ad starts, and none is still running on another thread. Callbacks may dispose their
// own ad (the lock is recursive).
class CallbackGate {
public:
    template <class F>
    bool Run(F&& callback) {
        std::lock_guard lock(_mutex);
        if (_closed) return false;
        callback();
        return true;
    }

    void Close() {
        std::lock_guard lock(_mutex);
        _closed = true;
    }

    bool IsClosed() const {
        std::lock_guard lock(_mutex);
        return _closed;
    }

private:
    mutable std::recursive_mutex _mutex;
    bool _closed = false;
};

}  // namespace sdk::sim

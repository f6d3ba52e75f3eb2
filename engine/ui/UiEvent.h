#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

// A list of listeners a control calls (a button's click, a toggle's change). Adding returns
// an id to remove the listener by. Listeners added or removed during a call take effect for
// the next call; an exception escaping a listener is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = _nextId++;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        return std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (!entry.listener) continue;
            try {
                entry.listener(args...);
            } catch (const std::exception& e) {
                Log::Error("ui: a listener failed: {}", e.what());
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    ListenerId _nextId = 1;
};

}  // namespace engine

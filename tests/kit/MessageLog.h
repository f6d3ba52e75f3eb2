#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "third/EventManager.h"
#include "third/MessageData.h"
#include "third/MessageEvent.h"

namespace kit {

// Every message of the listed names, with its payload, in the order they were sent, while
// the log lives. It stops listening when it goes.
class MessageLog {
public:
    explicit MessageLog(std::vector<std::string> names) : _names(std::move(names)) {
        _listeners.reserve(_names.size());
        for (const std::string& name : _names) {
            _listeners.emplace_back(
                [this, name](const Tezmo::MessageData& data) { _log.emplace_back(name, data); });
            Tezmo::EventManager::Instance().AddListener(name, _listeners.back());
        }
    }
    MessageLog(std::initializer_list<std::string> names)
        : MessageLog(std::vector<std::string>(names)) {}
    explicit MessageLog(std::string name) : MessageLog({std::move(name)}) {}
    ~MessageLog() {
        for (size_t i = 0; i < _names.size(); ++i)
            Tezmo::EventManager::Instance().RemoveListener(_names[i], _listeners[i]);
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // The payloads of every message logged, in order.
    std::vector<Tezmo::MessageData> Payloads() const {
        std::vector<Tezmo::MessageData> found;
        for (const auto& entry : _log)
            found.push_back(entry.second);
        return found;
    }
    // The payloads of one name's messages, in order.
    std::vector<Tezmo::MessageData> Of(const std::string& name) const {
        std::vector<Tezmo::MessageData> found;
        for (const auto& [each, data] : _log) {
            if (each == name) found.push_back(data);
        }
        return found;
    }
    // The first value of each of one name's payloads that starts with an int.
    std::vector<int> Ints(const std::string& name) const {
        std::vector<int> values;
        for (const auto& [each, data] : _log) {
            if (each != name || data.empty()) continue;
            if (const int* value = std::any_cast<int>(&data[0])) values.push_back(*value);
        }
        return values;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : _log)
            names.push_back(entry.first);
        return names;
    }
    size_t Count() const { return _log.size(); }
    size_t Count(const std::string& name) const {
        size_t count = 0;
        for (const auto& entry : _log)
            count += entry.first == name ? 1 : 0;
        return count;
    }
    bool Empty() const { return _log.empty(); }
    void Clear() { _log.clear(); }

private:
    std::vector<std::string> _names;
    std::vector<Tezmo::MessageEvent> _listeners;
    std::vector<std::pair<std::string, Tezmo::MessageData>> _log;
};

}  // namespace kit

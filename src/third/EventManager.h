#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Singleton.h"
#include "third/MessageData.h"
#include "third/MessageEvent.h"

namespace Tezmo {

// The in-process message bus: listeners by message name, called synchronously in the order
// they were added. Frame thread only.
class EventManager : public Singleton<EventManager> {
    friend class Singleton<EventManager>;

public:
    // Appends `en` to the name's listeners; adding the same listener twice calls it twice.
    void AddListener(std::string_view messageType, const MessageEvent& en);
    // Removes the last listener equal to `en`; the name goes away with its last listener.
    void RemoveListener(std::string_view messageType, const MessageEvent& en);
    // Calls the name's listeners as they stood when the send began. A listener's exception
    // ends this delivery and reaches the caller; the bus stays as it was.
    void SendMessage(std::string_view messageType, const MessageData& data = EmptyMessageData());
    void Clear();

    bool HasListener(std::string_view messageType) const;
    // Listeners registered under the name, destroyed targets not yet pruned included.
    size_t ListenerCount(std::string_view messageType) const;

private:
    EventManager() = default;

    using ListenerList = std::vector<MessageEvent>;
    // Found by hash: the names share long prefixes ("LOCAL_..."), which a sorted map compares
    // again and again on every send.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    using ListenerMap =
        std::unordered_map<std::string, std::shared_ptr<ListenerList>, NameHash, std::equal_to<>>;

    // The list of an entry, copied first when a delivery in progress still reads it.
    static ListenerList& Writable(ListenerMap::iterator entry);
    void PruneExpired(ListenerMap::iterator entry);

    ListenerMap _allListener;
};

}  // namespace Tezmo

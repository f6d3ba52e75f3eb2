/*
 * Maps each message name to a shared list of listeners and delivers by walking that list. A send
 * holds its own reference to the list, and Writable copies a list that is shared, so adding,
 * removing or clearing during a delivery does not disturb it. Listeners whose targets have expired
 * are dropped when their message is next sent.
 */
#include "third/EventManager.h"

#include <algorithm>

namespace Tezmo {

void EventManager::AddListener(std::string_view messageType, const MessageEvent& en) {
    const auto entry = _allListener.find(messageType);
    if (entry == _allListener.end()) {
        _allListener.emplace(std::string(messageType), std::make_shared<ListenerList>(1, en));
        return;
    }
    Writable(entry).push_back(en);
}

void EventManager::RemoveListener(std::string_view messageType, const MessageEvent& en) {
    const auto entry = _allListener.find(messageType);
    if (entry == _allListener.end()) {
        return;
    }
    const ListenerList& current = *entry->second;
    const auto last = std::find(current.rbegin(), current.rend(), en);
    if (last == current.rend()) {
        return;
    }
    // For listeners A, B, A, removing A finds the last one: base() is at 3, so the index is 2. An
    // index is kept because Writable may swap in a copy, where an iterator into the old list would
    // be of no use.
    const auto index = std::distance(current.begin(), last.base()) - 1;
    ListenerList& listeners = Writable(entry);
    listeners.erase(listeners.begin() + index);
    if (listeners.empty()) {
        _allListener.erase(entry);
    }
}

void EventManager::SendMessage(std::string_view messageType, const MessageData& data) {
    const auto entry = _allListener.find(messageType);
    if (entry == _allListener.end()) {
        return;
    }
    PruneExpired(entry);
    if (entry->second->empty()) {
        _allListener.erase(entry);
        return;
    }
    // Holding the list keeps it unchanged for this delivery: changes made meanwhile go to a copy.
    const std::shared_ptr<const ListenerList> snapshot = entry->second;
    // A listener removed by an earlier one in this same send is still called.
    for (const MessageEvent& listener : *snapshot) {
        listener.Invoke(data);
    }
}

void EventManager::Clear() {
    _allListener.clear();
}

bool EventManager::HasListener(std::string_view messageType) const {
    return _allListener.find(messageType) != _allListener.end();
}

size_t EventManager::ListenerCount(std::string_view messageType) const {
    const auto entry = _allListener.find(messageType);
    return entry == _allListener.end() ? 0 : entry->second->size();
}

EventManager::ListenerList& EventManager::Writable(ListenerMap::iterator entry) {
    std::shared_ptr<ListenerList>& list = entry->second;
    // The map holds one reference and each running delivery of this name another. The old list
    // lives until the last of those deliveries ends.
    if (list.use_count() > 1) {
        list = std::make_shared<ListenerList>(*list);
    }
    return *list;
}

void EventManager::PruneExpired(ListenerMap::iterator entry) {
    const ListenerList& current = *entry->second;
    const bool anyExpired = std::any_of(current.begin(), current.end(),
                                        [](const MessageEvent& en) { return en.IsExpired(); });
    // Checking first avoids copying a shared list when nothing has expired.
    if (!anyExpired) {
        return;
    }
    std::erase_if(Writable(entry), [](const MessageEvent& en) { return en.IsExpired(); });
}

}  // namespace Tezmo

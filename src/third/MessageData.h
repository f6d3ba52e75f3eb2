#pragma once

#include <any>
#include <cstddef>
#include <vector>

namespace Tezmo {

// A message's payload: values read by position with std::any_cast, in the shape each message
// name defines. Text values travel as std::string (never as string literals).
using MessageData = std::vector<std::any>;

// The one shared payload of messages that carry nothing.
inline const MessageData& EmptyMessageData() {
    static const MessageData empty;
    return empty;
}

// Whether the value at `index` is a bool that is true; a missing or other value reads as false.
inline bool FlagAt(const MessageData& data, size_t index) {
    if (index >= data.size()) return false;
    const bool* flag = std::any_cast<bool>(&data[index]);
    return flag && *flag;
}

}  // namespace Tezmo

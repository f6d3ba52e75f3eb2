#pragma once

#include <any>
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

}  // namespace Tezmo

#pragma once

#include "third/MessageData.h"
#include "third/TimeEvent/Delegate.h"

namespace Tezmo {

// A bus listener: MessageEvent::Bind(this, &Owner::on_message) or MessageEvent(closure).
// Equal listeners (same target and method) are what RemoveListener looks for.
using MessageEvent = Delegate<const MessageData&>;

}  // namespace Tezmo

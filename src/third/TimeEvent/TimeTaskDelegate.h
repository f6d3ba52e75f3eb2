#pragma once

#include "third/TimeEvent/Delegate.h"

namespace Tezmo {

// A timer callback: TimeTaskDelegate::Bind(this, &Owner::on_timer) or TimeTaskDelegate(closure).
// Equal callbacks (same target and method) are what RemoveTask, HasTask and GetTimeTask match.
using TimeTaskDelegate = Delegate<>;

}  // namespace Tezmo

#pragma once

#include <memory>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace Tezmo {

// Hands an SDK callback's work to the frame thread. The ad SDKs call back on their own
// threads, while the bus, the views and the preferences are frame-thread only. The work runs
// at the start of a later frame, and only if `owner` (the adapter) still exists by then.
// Only a weak reference crosses threads, so an adapter is always destroyed on the frame thread.
template <class Owner, class Work>
void PostToFrameThread(std::weak_ptr<Owner> owner, Work&& work) {
    engine::MainThreadQueue::Instance().Post(
        [owner = std::move(owner), work = std::forward<Work>(work)]() mutable {
            const auto alive = owner.lock();
            if (!alive) {
                engine::Log::Debug("ad callback dropped: its adapter is gone");
                return;
            }
            work(*alive);
        });
}

}  // namespace Tezmo

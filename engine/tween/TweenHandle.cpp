/*
 * Configures a tween through its id alone: each setter looks the entry up in TweenService, changes
 * it if it is still listed and returns the handle itself, so calls chain. An id of 0 or of a
 * dropped tween finds no entry and changes nothing.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenService.h"

namespace engine {

bool TweenHandle::IsActive() const {
    return TweenService::Instance().IsActive(*this);
}

TweenHandle& TweenHandle::Delay(float seconds) {
    // Once a tween has started there is no wait left to change, so a later call is ignored.
    if (auto* entry = TweenService::Instance().FindEntry(_id); entry && !entry->started) {
        entry->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    }
    return *this;
}

TweenHandle& TweenHandle::Ease(engine::Ease ease) {
    if (auto* entry = TweenService::Instance().FindEntry(_id)) entry->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* entry = TweenService::Instance().FindEntry(_id))
        entry->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* entry = TweenService::Instance().FindEntry(_id))
        entry->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Unscaled(bool unscaled) {
    if (auto* entry = TweenService::Instance().FindEntry(_id)) entry->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* entry = TweenService::Instance().FindEntry(_id)) {
        // Any negative count means endless, and 0 becomes 1: -5 is stored as -1.
        entry->loops = loops < 0 ? -1 : std::max(loops, 1);
        entry->loopType = type;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    TweenService::Instance().Kill(*this, complete);
}

}  // namespace engine

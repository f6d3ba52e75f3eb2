/*
 * Spreads a burst of hits over time: DisplayDamage queues them and Update sends the oldest once
 * its countdown has run out.
 */
#include "game/sub/DamageWidget.h"

#include <utility>

#include "common/MessageType.h"
#include "engine/time/Time.h"
#include "third/EventManager.h"

namespace Tezmo {

void DamageWidget::DisplayDamage(const HitInfo& info) {
    _hitInfos.push_back(info);
}

void DamageWidget::Clear() {
    _hitInfos.clear();
}

void DamageWidget::Update() {
    _interval -= engine::Time::deltaTime();
    if (_interval >= 0.0f || _hitInfos.empty()) return;
    _interval = kInterval;
    // The hit leaves the queue before it is sent, so pendingCount no longer includes it while
    // listeners run.
    HitInfo info = std::move(_hitInfos.front());
    _hitInfos.pop_front();
    EventManager::Instance().SendMessage(MessageType::LOCAL_DAMAGE_DISPLAY, MessageData{info});
}

void DamageWidget::OnDestroy() {
    Clear();
}

}  // namespace Tezmo

/*
 * Turns each chain-length message into the damage bonus read through IComboFactor; Awake adds the
 * listener and OnDestroy removes it with an event bound the same way.
 */
#include "game/sub/ComboWidget.h"

#include <any>

#include "common/MessageType.h"
#include "engine/platform/Log.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

MessageEvent combo_listener(ComboWidget* self) {
    return MessageEvent::Bind(self, &ComboWidget::on_combo_update);
}

}  // namespace

void ComboWidget::Awake() {
    EventManager::Instance().AddListener(MessageType::LOCAL_COMBO_UPDATE, combo_listener(this));
}

void ComboWidget::OnDestroy() {
    EventManager::Instance().RemoveListener(MessageType::LOCAL_COMBO_UPDATE, combo_listener(this));
}

void ComboWidget::on_combo_update(const MessageData& data) {
    // The pointer form of any_cast gives null on a type mismatch, so a message without an int
    // leaves the old bonus standing.
    const int* count = data.empty() ? nullptr : std::any_cast<int>(&data[0]);
    if (!count) {
        engine::Log::Error("ComboWidget: LOCAL_COMBO_UPDATE carries no chain length");
        return;
    }
    _damageAddPer = static_cast<float>(*count) * kPerCell;
}

}  // namespace Tezmo

#include "game/role/ArmorWidget.h"

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "game/GameEnums.h"
#include "third/EventManager.h"

namespace Tezmo {

void ArmorWidget::SetTimes(int times) {
    _times = times;
    if (_times > 0) return;
    EventManager::Instance().SendMessage(
        MessageType::LOCAL_ATTR_UPDATE,
        MessageData{Attribute::Armor, -static_cast<float>(Armor), false});
    Armor = 0;
    engine::GameObject::Destroy(this);
}

}  // namespace Tezmo

#include "game/role/ArmorWidget.h"

#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "game/GameEnums.h"
#include "third/EventManager.h"

namespace Tezmo {

void ArmorWidget::SetTimes(int times) {
    // Gone already (it leaves at the end of the frame): a second hit this frame changes nothing.
    if (_spent) return;
    _times = times;
    if (_times > 0) return;
    _spent = true;
    EventManager::Instance().SendMessage(
        MessageType::LOCAL_ATTR_UPDATE,
        MessageData{Attribute::Armor, -static_cast<float>(Armor), false});
    Armor = 0;
    engine::GameObject::Destroy(this);
}

}  // namespace Tezmo

/*
 * Listens on the event bus for issued ad rewards between registration and removal, and turns the
 * one for the revival placement into the revival messages. The listener is bound to this
 * mediator's address, so OnRemove has to run before the mediator is destroyed.
 */
#include "ui/mediator/ReliveMediator.h"

#include <any>

#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

// Adding and removing each build a new binding, so both go through this helper to get the same
// object and method.
MessageEvent RewardListener(ReliveMediator* mediator) {
    return MessageEvent::Bind(mediator, &ReliveMediator::AdAct);
}

}  // namespace

ReliveMediator::ReliveMediator(std::string mediatorName, ReliveUI* viewComponent)
    : Mediator(std::move(mediatorName)),
      _view(viewComponent),
      _proxy(std::dynamic_pointer_cast<PlayerProxy>(
          GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME))) {}

void ReliveMediator::OnRegister() {
    // A second registration must not add the listener twice, or one reward would send the revival
    // messages twice.
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::AD_REWARD_ISSUED, RewardListener(this));
    _listening = true;
}

void ReliveMediator::OnRemove() {
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::AD_REWARD_ISSUED, RewardListener(this));
    _listening = false;
}

void ReliveMediator::AdAct(const MessageData& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an empty or
    // differently typed message is ignored.
    const std::string* name = data.empty() ? nullptr : std::any_cast<std::string>(&data[0]);
    if (!name || *name != AdPositionID::SPACE_REWARD_RELIVEHERO) return;
    ReliveUI* view = _view.Get();
    if (!view || !view->IsOpen()) return;
    EventManager& bus = EventManager::Instance();
    bus.SendMessage(MessageType::LOCAL_RELIVE_HREO);
    bus.SendMessage(MessageType::RELIVE_CONFIRMED);
    GameFacade::Instance().TzUIManager().HideUI(UIType::ReliveUI);
}

}  // namespace Tezmo

#include "ui/mediator/SkipMediator.h"

#include <any>

#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "engine/platform/Log.h"
#include "game/system/RefereeSystem.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

MessageEvent RewardListener(SkipMediator* mediator) {
    return MessageEvent::Bind(mediator, &SkipMediator::AdAct);
}

}  // namespace

SkipMediator::SkipMediator(std::string mediatorName, SkipUI* viewComponent)
    : Mediator(std::move(mediatorName)),
      _view(viewComponent),
      _proxy(std::dynamic_pointer_cast<PlayerProxy>(
          GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME))) {
    if (!_proxy) engine::Log::Error("SkipMediator: no {}", PlayerProxy::NAME);
}

void SkipMediator::OnRegister() {
    // Set before the _listening check, so a repeated registration renews the callback while the
    // bus listener is still added only once.
    if (SkipUI* view = _view.Get()) view->RecordAct = [this](int32_t num) { GetRecord(num); };
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::AD_REWARD_ISSUED, RewardListener(this));
    _listening = true;
}

void SkipMediator::OnRemove() {
    if (SkipUI* view = _view.Get()) view->RecordAct = nullptr;
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::AD_REWARD_ISSUED, RewardListener(this));
    _listening = false;
}

void SkipMediator::GetRecord(int32_t) {
    SkipUI* view = _view.Get();
    if (!view || !_proxy) return;
    // The values are written straight into the view's fields and nothing is redrawn here; the view
    // that called RecordAct has to show them itself.
    view->_HighLevel = _proxy->HistoryWave();
    view->_skipLevel = SkipTarget(_proxy->HistoryWave());
}

void SkipMediator::AdAct(const MessageData& data) {
    const std::string* name = data.empty() ? nullptr : std::any_cast<std::string>(&data[0]);
    if (!name || *name != AdPositionID::SPACE_REWARD_SKIPLEVEL) return;
    SkipUI* view = _view.Get();
    // The reward counts only while the dialog is open, so the message has to go out before HideUI
    // closes it.
    if (!view || !view->IsOpen()) return;
    EventManager::Instance().SendMessage(MessageType::LOCAL_SKIP_LEVEL);
    GameFacade::Instance().TzUIManager().HideUI(UIType::SkipUI);
}

int32_t SkipMediator::SkipTarget(int32_t bestWave) {
    return RefereeSystem::SkipWave(bestWave);
}

}  // namespace Tezmo

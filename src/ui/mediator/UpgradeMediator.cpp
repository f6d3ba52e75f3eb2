#include "ui/mediator/UpgradeMediator.h"

#include <any>

#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "config/UpgradeDataManager.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "ui/widget/UpgradeMenu.h"

namespace Tezmo {

namespace {

using Framework::Scripts::Table::Data::UpgradeDataManager;

// RemoveListener is given a new binding, not the one that was added, so both must name the same
// object and method.
MessageEvent AdListener(UpgradeMediator* mediator) {
    return MessageEvent::Bind(mediator, &UpgradeMediator::AdAct);
}

}  // namespace

UpgradeMediator::UpgradeMediator(std::string mediatorName, UpgradeUI* viewComponent)
    : Mediator(std::move(mediatorName)),
      _view(viewComponent),
      _proxy(std::dynamic_pointer_cast<PlayerProxy>(
          GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME))) {
    if (!_proxy) engine::Log::Error("UpgradeMediator: no {}", PlayerProxy::NAME);
}

std::vector<std::string> UpgradeMediator::ListNotificationInterests() const {
    return {MessageType::LOCAL_MODEL_COIN, MessageType::LOCAL_MODEL_UPGRADEID};
}

void UpgradeMediator::HandleNotification(const engine::mvc::INotification& notification) {
    if (notification.Name() == MessageType::LOCAL_MODEL_COIN) {
        update_coin();
    } else if (notification.Name() == MessageType::LOCAL_MODEL_UPGRADEID) {
        update_upgrade_id();
    }
}

void UpgradeMediator::OnRegister() {
    UpgradeUI* view = _view.Get();
    // The menu gets the result of Upgrade back, so it can tell a purchase from a refusal.
    if (view && view->_menu) view->_menu->UpgradeAct = [this](int32_t id) { return Upgrade(id); };
    // The first fill is done by hand, since the screen would otherwise stay unfilled until the
    // next notification.
    update_coin();
    update_upgrade_id();
    if (_listening) return;
    EventManager::Instance().AddListener(MessageType::AD_REWARD_ISSUED, AdListener(this));
    _listening = true;
}

void UpgradeMediator::OnRemove() {
    UpgradeUI* view = _view.Get();
    if (view && view->_menu) view->_menu->UpgradeAct = nullptr;
    if (!_listening) return;
    EventManager::Instance().RemoveListener(MessageType::AD_REWARD_ISSUED, AdListener(this));
    _listening = false;
}

bool UpgradeMediator::Upgrade(int32_t id) {
    if (!_proxy) return false;
    const auto* data = UpgradeDataManager::Instance().GetItem(id);
    if (!data) {
        engine::Log::Error("UpgradeMediator: no upgrade {}", id);
        return false;
    }
    // Upgrades are bought in table order, each once.
    if (id != _proxy->UpgradeId() + 1) {
        engine::Log::Warning("UpgradeMediator: upgrade {} is not the next one (owned up to {})", id,
                             _proxy->UpgradeId());
        return false;
    }
    if (_proxy->Coin() < data->NeedGold) return false;
    _proxy->Purchase(data->NeedGold, id);
    return true;
}

void UpgradeMediator::AdAct(const MessageData& data) {
    if (!_proxy || data.empty()) return;
    const auto* name = std::any_cast<std::string>(&data[0]);
    if (!name || *name != AdPositionID::SPACE_REWARD_ADDGOLD) return;
    _proxy->AddCoin(AdGold);
}

void UpgradeMediator::update_coin() const {
    UpgradeUI* view = _view.Get();
    if (!view || !_proxy) return;
    view->UpdateView({std::any(_proxy->Coin())});
}

void UpgradeMediator::update_upgrade_id() const {
    UpgradeUI* view = _view.Get();
    if (!view || !_proxy) return;
    // The field is set before the refresh, so the view already holds the new id while its rows are
    // updated.
    view->_upgradeId = _proxy->UpgradeId();
    view->update_upgrade_info(_proxy->UpgradeId());
}

}  // namespace Tezmo

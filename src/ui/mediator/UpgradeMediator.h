#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "third/MessageData.h"
#include "ui/view/UpgradeUI.h"

namespace Tezmo {

// Connects the upgrade screen to the player record: purchases, the gold for a rewarded
// video, and the screen's gold label and unlocked rows.
class UpgradeMediator : public engine::mvc::Mediator {
public:
    // The gold a verified "AddGold" video pays.
    static constexpr int AdGold = 150;

    UpgradeMediator(std::string mediatorName, UpgradeUI* viewComponent);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::INotification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    // Buys upgrade `id`: only the next one (UpgradeId + 1), and only with enough stored gold.
    // True when bought.
    bool Upgrade(int32_t id);
    // "AD_REWARD_ISSUED" [string placement]: "AddGold" pays AdGold, once per message.
    void AdAct(const MessageData& data);

    UpgradeUI* View() const { return _view.Get(); }

private:
    void update_coin() const;
    void update_upgrade_id() const;

    engine::Ref<UpgradeUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
    bool _listening = false;
};

}  // namespace Tezmo

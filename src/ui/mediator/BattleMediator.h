#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/BattleUI.h"

namespace Tezmo {

// Hands the battle screen the bought upgrades once, when the screen is first opened.
class BattleMediator : public engine::mvc::Mediator {
public:
    BattleMediator(std::string mediatorName, BattleUI* viewComponent);

    std::vector<std::string> ListNotificationInterests() const override { return {}; }
    void HandleNotification(const engine::mvc::INotification&) override {}
    void OnRegister() override;
    void OnRemove() override {}

    BattleUI* View() const { return _view.Get(); }

private:
    engine::Ref<BattleUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
};

}  // namespace Tezmo

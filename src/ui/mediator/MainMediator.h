#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/MainUI.h"

namespace Tezmo {

// Keeps the home screen's gold and best wave in step with the player record, and banks a run
// the player abandons there.
class MainMediator : public engine::mvc::Mediator {
public:
    MainMediator(std::string mediatorName, MainUI* viewComponent);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::INotification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    MainUI* View() const { return _view.Get(); }

private:
    void update_view() const;

    engine::Ref<MainUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
};

}  // namespace Tezmo

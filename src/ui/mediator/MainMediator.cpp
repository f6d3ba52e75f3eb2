#include "ui/mediator/MainMediator.h"

#include <any>

#include "common/MessageType.h"
#include "data/RunBanking.h"
#include "engine/platform/Log.h"
#include "game/system/RunReporter.h"
#include "manager/GameFacade.h"

namespace Tezmo {

MainMediator::MainMediator(std::string mediatorName, MainUI* viewComponent)
    : Mediator(std::move(mediatorName)),
      _view(viewComponent),
      _proxy(std::dynamic_pointer_cast<PlayerProxy>(
          GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME))) {
    if (!_proxy) engine::Log::Error("MainMediator: no {}", PlayerProxy::NAME);
}

std::vector<std::string> MainMediator::ListNotificationInterests() const {
    // A new best wave has no notification of its own here; the view gets it with the next coin
    // notification.
    return {MessageType::LOCAL_MODEL_COIN};
}

void MainMediator::HandleNotification(const engine::mvc::INotification& notification) {
    if (notification.Name() == MessageType::LOCAL_MODEL_COIN) update_view();
}

void MainMediator::OnRegister() {
    update_view();
    MainUI* view = _view.Get();
    if (!view) return;
    view->AbandonAct = [this](const RunSnapshot& run) {
        if (!_proxy) return;
        RunBanking::Bank(*_proxy, run.gold, run.wave, run.serial);
        RunReporter::Instance().FinishAbandoned(run.gold, run.wave, run.report);
        update_view();
    };
}

void MainMediator::OnRemove() {
    // The view may outlive the registration; it must not call into a removed mediator.
    if (MainUI* view = _view.Get()) view->AbandonAct = nullptr;
}

void MainMediator::update_view() const {
    MainUI* view = _view.Get();
    if (!view || !_proxy) return;
    // The position is the meaning: coins at index 0, best wave at index 1.
    view->UpdateView({std::any(_proxy->Coin()), std::any(_proxy->HistoryWave())});
}

}  // namespace Tezmo

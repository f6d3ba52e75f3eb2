#include "ui/mediator/BattleResultMediator.h"

#include "data/RunBanking.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"

namespace Tezmo {

BattleResultMediator::BattleResultMediator(std::string mediatorName, BattleResultUI* viewComponent)
    : Mediator(std::move(mediatorName)),
      _view(viewComponent),
      _proxy(std::dynamic_pointer_cast<PlayerProxy>(
          GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME))) {
    if (!_proxy) engine::Log::Error("BattleResultMediator: no {}", PlayerProxy::NAME);
}

void BattleResultMediator::OnRegister() {
    BattleResultUI* view = _view.Get();
    if (!view) return;
    view->BankAct = [this](int32_t gold, int32_t wave, int32_t serial) {
        return Bank(gold, wave, serial);
    };
    view->GiveGoldAct = [this](int32_t gold) { GiveGold(gold); };
}

void BattleResultMediator::OnRemove() {
    // The view may outlive the registration; it must not call into a removed mediator.
    BattleResultUI* view = _view.Get();
    if (!view) return;
    view->BankAct = nullptr;
    view->GiveGoldAct = nullptr;
}

void BattleResultMediator::GiveGold(int32_t gold) {
    if (!_proxy) return;
    _proxy->AddCoin(gold);
}

bool BattleResultMediator::Bank(int32_t gold, int32_t wave, int32_t serial) {
    return _proxy && RunBanking::Bank(*_proxy, gold, wave, serial);
}

}  // namespace Tezmo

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
    view->RecordWaveAct = [this](int32_t wave) { RecordWave(wave); };
    view->GiveGoldAct = [this](int32_t gold) { GiveGold(gold); };
    view->BankAct = [this](int32_t gold, int32_t wave, int32_t serial) {
        if (_proxy) RunBanking::Bank(*_proxy, gold, wave, serial);
    };
}

void BattleResultMediator::OnRemove() {
    // The view may outlive the registration; it must not call into a removed mediator.
    BattleResultUI* view = _view.Get();
    if (!view) return;
    view->RecordWaveAct = nullptr;
    view->GiveGoldAct = nullptr;
    view->BankAct = nullptr;
}

void BattleResultMediator::GiveGold(int32_t gold) {
    if (!_proxy) return;
    _proxy->Coin(_proxy->Coin() + gold);
}

void BattleResultMediator::RecordWave(int32_t wave) {
    if (!_proxy || _proxy->HistoryWave() >= wave) return;
    _proxy->HistoryWave(wave);
}

}  // namespace Tezmo

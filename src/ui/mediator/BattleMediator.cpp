/*
 * Looks up the player record at registration, not at construction, and passes its upgrade id to
 * the view as the only element of the message; without a record the view gets no update.
 */
#include "ui/mediator/BattleMediator.h"

#include <any>

#include "engine/platform/Log.h"
#include "manager/GameFacade.h"

namespace Tezmo {

BattleMediator::BattleMediator(std::string mediatorName, BattleUI* viewComponent)
    : Mediator(std::move(mediatorName)), _view(viewComponent) {}

void BattleMediator::OnRegister() {
    _proxy = std::dynamic_pointer_cast<PlayerProxy>(
        GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME));
    if (!_proxy) {
        engine::Log::Error("BattleMediator: no {}", PlayerProxy::NAME);
        return;
    }
    if (BattleUI* view = _view.Get()) view->UpdateView({std::any(_proxy->UpgradeId())});
}

}  // namespace Tezmo

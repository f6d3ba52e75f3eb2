/*
 * Binds the settings view and looks up the player record once, at construction; a failed lookup or
 * cast leaves _proxy null.
 */
#include "ui/mediator/SettingMediator.h"

#include "manager/GameFacade.h"

namespace Tezmo {

SettingMediator::SettingMediator(std::string mediatorName, SettingUI* viewComponent)
    : Mediator(std::move(mediatorName)),
      _view(viewComponent),
      _proxy(std::dynamic_pointer_cast<PlayerProxy>(
          GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME))) {}

}  // namespace Tezmo

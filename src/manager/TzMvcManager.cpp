/*
 * Registers the player proxy at start and looks up proxies by name and mediators by UI type.
 */
#include "manager/TzMvcManager.h"

#include "data/PlayerProxy.h"
#include "ui/mediator/MediatorFactory.h"

namespace Tezmo {

void TzMvcManager::Init() {
    RegisterProxy(std::make_shared<PlayerProxy>());
}

std::shared_ptr<engine::mvc::Proxy> TzMvcManager::GetProxy(std::string_view name) const {
    return RetrieveProxy(name);
}

}  // namespace Tezmo

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> TzMvcManager::GetMediator(UIType type, BaseUI* ui) const {
    // A registered mediator wins and `ui` is then ignored; one is created only on a miss.
    if (auto registered = RetrieveMediator(UITypeName(type))) return registered;
    return CreateMediator(type, ui);
}

}  // namespace Tezmo

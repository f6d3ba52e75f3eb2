/*
 * Forwards a registered proxy's notifications to its facade synchronously, so the handlers have
 * run when the call returns.
 */
#include "engine/mvc/Proxy.h"

#include "engine/mvc/Facade.h"

namespace engine::mvc {

Proxy::Proxy(std::string name, std::any data) : _name(std::move(name)), _data(std::move(data)) {}

void Proxy::SendNotification(std::string_view name, std::any body) const {
    if (!_facade) return;
    _facade->SendNotification(name, std::move(body));
}

}  // namespace engine::mvc

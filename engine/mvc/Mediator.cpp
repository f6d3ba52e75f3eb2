/*
 * Routes a mediator's notifications through its current facade, which also delivers to the sender
 * if it listed the name.
 */
#include "engine/mvc/Mediator.h"

#include "engine/mvc/Facade.h"

namespace engine::mvc {

Mediator::Mediator(std::string name) : _name(std::move(name)) {}

void Mediator::SendNotification(std::string_view name, std::any body) const {
    if (!_facade) return;
    _facade->SendNotification(name, std::move(body));
}

}  // namespace engine::mvc

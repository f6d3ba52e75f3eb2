#pragma once

#include <memory>

#include "engine/mvc/Mediator.h"
#include "ui/UIType.h"

namespace Tezmo {

class BaseUI;

// A new mediator of the class that serves views of `type`, named after the type and bound to
// `ui`; null for a type without a mediator class. The mediator is not registered.
std::shared_ptr<engine::mvc::Mediator> CreateMediator(UIType type, BaseUI* ui);

}  // namespace Tezmo

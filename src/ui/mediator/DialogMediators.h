#pragma once

#include <memory>

#include "engine/mvc/Mediator.h"
#include "ui/UIType.h"

namespace Tezmo {

class BaseUI;

// The mediators of the battle dialogs (strength choice, result, revival, skip); null for any
// other type.
std::shared_ptr<engine::mvc::Mediator> CreateDialogMediator(UIType type, BaseUI* ui);

}  // namespace Tezmo

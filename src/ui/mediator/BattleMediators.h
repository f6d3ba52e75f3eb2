#pragma once

#include <memory>

#include "engine/mvc/Mediator.h"
#include "ui/UIType.h"

namespace Tezmo {

class BaseUI;

// The mediator of the battle screen; null for any other type.
std::shared_ptr<engine::mvc::Mediator> CreateBattleMediator(UIType type, BaseUI* ui);

}  // namespace Tezmo

#include "ui/mediator/BattleMediators.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateBattleMediator(UIType, BaseUI*) {
    return nullptr;
}

}  // namespace Tezmo

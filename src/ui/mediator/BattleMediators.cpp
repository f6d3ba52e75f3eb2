/*
 * Builds the mediator for the battle view alone; a ui of another class casts to null, so the
 * mediator is then created without a view.
 */
#include "ui/mediator/BattleMediators.h"

#include <string>

#include "ui/mediator/BattleMediator.h"
#include "ui/view/BattleUI.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateBattleMediator(UIType type, BaseUI* ui) {
    if (type != UIType::BattleUI) return nullptr;
    return std::make_shared<BattleMediator>(std::string(UITypeName(type)),
                                            dynamic_cast<BattleUI*>(ui));
}

}  // namespace Tezmo

/*
 * Maps four dialog view types to a new mediator that carries the type's name and holds the view
 * cast to its concrete class.
 */
#include "ui/mediator/DialogMediators.h"

#include <string>

#include "ui/BaseUI.h"
#include "ui/mediator/BattleResultMediator.h"
#include "ui/mediator/GrowupMediator.h"
#include "ui/mediator/ReliveMediator.h"
#include "ui/mediator/SkipMediator.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateDialogMediator(UIType type, BaseUI* ui) {
    const std::string name(UITypeName(type));
    switch (type) {
        case UIType::GrowupUI:
            // The cast gives null when ui is null or of another class, and the mediator is created
            // all the same, so a non-null result does not prove that the view matched.
            return std::make_shared<GrowupMediator>(name, dynamic_cast<GrowupUI*>(ui));
        case UIType::BattleResultUI:
            return std::make_shared<BattleResultMediator>(name, dynamic_cast<BattleResultUI*>(ui));
        case UIType::SkipUI:
            return std::make_shared<SkipMediator>(name, dynamic_cast<SkipUI*>(ui));
        case UIType::ReliveUI:
            return std::make_shared<ReliveMediator>(name, dynamic_cast<ReliveUI*>(ui));
        default:
            return nullptr;
    }
}

}  // namespace Tezmo

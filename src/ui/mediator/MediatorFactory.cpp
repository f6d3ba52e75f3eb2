/*
 * Turns a view type into its mediator. Types with a mediator header of their own are built here,
 * while the battle view and the four battle dialogs are passed on to two smaller factories. The
 * result is either a new mediator holding the view cast to its class, or null.
 */
#include "ui/mediator/MediatorFactory.h"

#include <string>

#include "ui/BaseUI.h"
#include "ui/mediator/BattleMediators.h"
#include "ui/mediator/DialogMediators.h"
#include "ui/mediator/LoadingMediator.h"
#include "ui/mediator/MainMediator.h"
#include "ui/mediator/NewBeeMediator.h"
#include "ui/mediator/SettingMediator.h"
#include "ui/mediator/UpgradeMediator.h"
#include "ui/mediator/WaitMediator.h"
#include "ui/view/LoadingUI.h"
#include "ui/view/MainUI.h"
#include "ui/view/NewBeeUI.h"
#include "ui/view/SettingUI.h"
#include "ui/view/UpgradeUI.h"
#include "ui/view/WaitUI.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateMediator(UIType type, BaseUI* ui) {
    const std::string name(UITypeName(type));
    switch (type) {
        case UIType::LoadingUI:
            return std::make_shared<LoadingMediator>(name, dynamic_cast<LoadingUI*>(ui));
        case UIType::MainUI:
            return std::make_shared<MainMediator>(name, dynamic_cast<MainUI*>(ui));
        case UIType::UpgradeUI:
            return std::make_shared<UpgradeMediator>(name, dynamic_cast<UpgradeUI*>(ui));
        case UIType::SettingUI:
            return std::make_shared<SettingMediator>(name, dynamic_cast<SettingUI*>(ui));
        case UIType::NewBeeUI:
            return std::make_shared<NewBeeMediator>(name, dynamic_cast<NewBeeUI*>(ui));
        case UIType::WaitUI:
            return std::make_shared<WaitMediator>(name, dynamic_cast<WaitUI*>(ui));
        case UIType::BattleUI:
            return CreateBattleMediator(type, ui);
        // These labels have to match the cases in CreateDialogMediator; a type listed here but not
        // there comes back null.
        case UIType::GrowupUI:
        case UIType::BattleResultUI:
        case UIType::SkipUI:
        case UIType::ReliveUI:
            return CreateDialogMediator(type, ui);
        // A value outside the table ends here. A new view type without a case does too, so a
        // forgotten case shows up as a null at run time.
        default:
            return nullptr;
    }
}

}  // namespace Tezmo

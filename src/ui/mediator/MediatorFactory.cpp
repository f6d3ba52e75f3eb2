#include "ui/mediator/MediatorFactory.h"

#include <string>

#include "ui/BaseUI.h"
#include "ui/mediator/LoadingMediator.h"
#include "ui/mediator/WaitMediator.h"
#include "ui/view/LoadingUI.h"
#include "ui/view/WaitUI.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateMediator(UIType type, BaseUI* ui) {
    const std::string name(UITypeName(type));
    switch (type) {
        case UIType::LoadingUI:
            return std::make_shared<LoadingMediator>(name, dynamic_cast<LoadingUI*>(ui));
        case UIType::WaitUI:
            return std::make_shared<WaitMediator>(name, dynamic_cast<WaitUI*>(ui));
        default:
            return nullptr;
    }
}

}  // namespace Tezmo

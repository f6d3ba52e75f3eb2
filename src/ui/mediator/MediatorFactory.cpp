#include "ui/mediator/MediatorFactory.h"

#include <string>

#include "ui/BaseUI.h"
#include "ui/mediator/LoadingMediator.h"
#include "ui/view/LoadingUI.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateMediator(UIType type, BaseUI* ui) {
    const std::string name(UITypeName(type));
    switch (type) {
        case UIType::LoadingUI:
            return std::make_shared<LoadingMediator>(name, dynamic_cast<LoadingUI*>(ui));
        default:
            return nullptr;
    }
}

}  // namespace Tezmo

#include "ui/mediator/DialogMediators.h"

namespace Tezmo {

std::shared_ptr<engine::mvc::Mediator> CreateDialogMediator(UIType, BaseUI*) {
    return nullptr;
}

}  // namespace Tezmo

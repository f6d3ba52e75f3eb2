#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/WaitUI.h"

namespace Tezmo {

// The wait view's mediator: the view needs nothing from the model.
class WaitMediator : public engine::mvc::Mediator {
public:
    WaitMediator(std::string mediatorName, WaitUI* viewComponent)
        : Mediator(std::move(mediatorName)), _view(viewComponent) {}

    WaitUI* View() const { return _view.Get(); }

private:
    engine::Ref<WaitUI> _view;
};

}  // namespace Tezmo

#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/LoadingUI.h"

namespace Tezmo {

// The loading screen's mediator: the view needs nothing from the model.
class LoadingMediator : public engine::mvc::Mediator {
public:
    LoadingMediator(std::string mediatorName, LoadingUI* viewComponent)
        : Mediator(std::move(mediatorName)), _view(viewComponent) {}

    LoadingUI* View() const { return _view.Get(); }

private:
    engine::Ref<LoadingUI> _view;
};

}  // namespace Tezmo

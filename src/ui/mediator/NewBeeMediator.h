#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/NewBeeUI.h"

namespace Tezmo {

// The tutorial's mediator: the view needs nothing from the model.
class NewBeeMediator : public engine::mvc::Mediator {
public:
    NewBeeMediator(std::string mediatorName, NewBeeUI* viewComponent)
        : Mediator(std::move(mediatorName)), _view(viewComponent) {}

    NewBeeUI* View() const { return _view.Get(); }

private:
    engine::Ref<NewBeeUI> _view;
};

}  // namespace Tezmo

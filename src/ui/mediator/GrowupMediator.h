#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/GrowupUI.h"

namespace Tezmo {

// The strength choice's mediator: the dialog talks to the hero's growth system directly and
// needs nothing from the model.
class GrowupMediator : public engine::mvc::Mediator {
public:
    GrowupMediator(std::string mediatorName, GrowupUI* viewComponent)
        : Mediator(std::move(mediatorName)), _view(viewComponent) {}

    GrowupUI* View() const { return _view.Get(); }

private:
    engine::Ref<GrowupUI> _view;
};

}  // namespace Tezmo

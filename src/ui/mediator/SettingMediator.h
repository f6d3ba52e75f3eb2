#pragma once

#include <memory>
#include <string>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/SettingUI.h"

namespace Tezmo {

// The settings dialog's mediator: the dialog works from the preferences on its own, so this
// only holds the view and the player record.
class SettingMediator : public engine::mvc::Mediator {
public:
    SettingMediator(std::string mediatorName, SettingUI* viewComponent);

    SettingUI* View() const { return _view.Get(); }

private:
    engine::Ref<SettingUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
};

}  // namespace Tezmo

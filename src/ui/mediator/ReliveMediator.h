#pragma once

#include <memory>
#include <string>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "third/MessageData.h"
#include "ui/view/ReliveUI.h"

namespace Tezmo {

// Revives the hero when the "ReliveHero" video pays out while the revival dialog is open: a
// reward that arrives after the dialog closed (the player gave up) revives nobody.
class ReliveMediator : public engine::mvc::Mediator {
public:
    ReliveMediator(std::string mediatorName, ReliveUI* viewComponent);

    void OnRegister() override;
    void OnRemove() override;

    // "AD_REWARD_ISSUED" [string placement].
    void AdAct(const MessageData& data);

    ReliveUI* View() const { return _view.Get(); }

private:
    engine::Ref<ReliveUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
    bool _listening = false;
};

}  // namespace Tezmo

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "ui/view/BattleResultUI.h"

namespace Tezmo {

// Banks what the result dialog shows (RunBanking): the run's gold into the coins, the wave into
// the best wave when it is higher; and the doubled gold of a rewarded video.
class BattleResultMediator : public engine::mvc::Mediator {
public:
    BattleResultMediator(std::string mediatorName, BattleResultUI* viewComponent);

    void OnRegister() override;
    void OnRemove() override;

    void GiveGold(int32_t gold);
    // The run's gold, wave and serial, in one save; true when the wave is the new best.
    bool Bank(int32_t gold, int32_t wave, int32_t serial);

    BattleResultUI* View() const { return _view.Get(); }

private:
    engine::Ref<BattleResultUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
};

}  // namespace Tezmo

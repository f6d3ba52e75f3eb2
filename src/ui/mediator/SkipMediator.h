#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/PlayerProxy.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "third/MessageData.h"
#include "ui/view/SkipUI.h"

namespace Tezmo {

// Fills the skip dialog from the best wave and skips ahead when the "SkipLevel" video pays
// out while the dialog is open: a late reward never jumps the wave of a run under way.
class SkipMediator : public engine::mvc::Mediator {
public:
    SkipMediator(std::string mediatorName, SkipUI* viewComponent);

    void OnRegister() override;
    void OnRemove() override;

    // The view's best wave and skip target (num is not used).
    void GetRecord(int32_t num);
    // "AD_REWARD_ISSUED" [string placement].
    void AdAct(const MessageData& data);

    // The wave a run skips to from `bestWave`: 80 % of it rounded up, 1 up to a best of 2.
    static int32_t SkipTarget(int32_t bestWave);

    SkipUI* View() const { return _view.Get(); }

private:
    engine::Ref<SkipUI> _view;
    std::shared_ptr<PlayerProxy> _proxy;
    bool _listening = false;
};

}  // namespace Tezmo

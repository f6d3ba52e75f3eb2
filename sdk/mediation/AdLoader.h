#pragma once

#include <memory>

#include "sdk/mediation/AdSlot.h"
#include "sdk/mediation/IExpressBannerAdListener.h"
#include "sdk/mediation/IRewardVideoAdListener.h"
#include "sdk/sim/NetworkSim.h"

namespace sdk::mediation {

// Loads ads from slots (MediationSdk::CreateAdLoader). A load answers after the load delay on
// the SDK's worker thread; the listener is kept until then.
class AdLoader {
public:
    explicit AdLoader(std::weak_ptr<sim::NetworkSim> network);

    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener);
    void LoadExpressBannerAd(const AdSlot& slot,
                             std::shared_ptr<IExpressBannerAdListener> listener);

private:
    const std::weak_ptr<sim::NetworkSim> _network;
};

}  // namespace sdk::mediation

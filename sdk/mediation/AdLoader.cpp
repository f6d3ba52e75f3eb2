#include "sdk/mediation/AdLoader.h"

#include "engine/platform/Log.h"
#include "sdk/mediation/ExpressBannerAd.h"
#include "sdk/mediation/RewardVideoAd.h"
#include "sdk/sim/AdErrors.h"

namespace sdk::mediation {

namespace {

// A slot the network cannot serve at all.
std::optional<sim::AdError> SlotProblem(const AdSlot& slot, bool banner) {
    // Checked first, so a banner slot with both problems reports the empty code id. The size
    // matters for banners only, and zero is refused like a negative value.
    if (slot.CodeId().empty()) return sim::AdError{sim::AdErrors::kInvalidRequest, "empty code id"};
    if (banner && (slot.ExpressWidth() <= 0.0f || slot.ExpressHeight() <= 0.0f)) {
        return sim::AdError{sim::AdErrors::kInvalidRequest, "express view size must be positive"};
    }
    return std::nullopt;
}

}  // namespace

AdLoader::AdLoader(std::weak_ptr<sim::NetworkSim> network) : _network(std::move(network)) {}

void AdLoader::LoadRewardVideoAd(const AdSlot& slot,
                                 std::shared_ptr<IRewardVideoAdListener> listener) {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[Mediation sim] the SDK has shut down; reward video load ignored");
        return;
    }
    const auto behaviour = network->Settings().rewardVideo;
    std::weak_ptr<sim::NetworkSim> weak = network;
    const std::string sender = network->NewSender("reward video");
    auto finish = [weak, slot, behaviour, sender, listener = std::move(listener)] {
        auto network = weak.lock();
        if (!network || !listener) return;
        auto error = SlotProblem(slot, false);
        if (!error) error = network->LoadFailure(behaviour);
        if (error) {
            network->Emit(
                behaviour, "OnError",
                [listener, e = *error] { listener->OnError(e.code, e.message); }, sender);
            return;
        }
        auto ad = std::make_shared<RewardVideoAd>(slot, behaviour, weak, sender);
        network->Emit(
            behaviour, "OnRewardVideoAdLoad", [listener, ad] { listener->OnRewardVideoAdLoad(ad); },
            sender);
        network->Emit(
            behaviour, "OnRewardVideoCached", [listener] { listener->OnRewardVideoCached(); },
            sender);
        network->Emit(
            behaviour, "OnRewardVideoCached", [listener, ad] { listener->OnRewardVideoCached(ad); },
            sender);
    };
    network->Post(std::move(finish), network->LoadDelay(behaviour), sender);
}

void AdLoader::LoadExpressBannerAd(const AdSlot& slot,
                                   std::shared_ptr<IExpressBannerAdListener> listener) {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[Mediation sim] the SDK has shut down; banner load ignored");
        return;
    }
    const auto behaviour = network->Settings().banner;
    std::weak_ptr<sim::NetworkSim> weak = network;
    const std::string sender = network->NewSender("banner");
    auto finish = [weak, slot, behaviour, sender, listener = std::move(listener)] {
        auto network = weak.lock();
        if (!network || !listener) return;
        auto error = SlotProblem(slot, true);
        if (!error) error = network->LoadFailure(behaviour);
        if (error) {
            network->Emit(
                behaviour, "OnError",
                [listener, e = *error] { listener->OnError(e.code, e.message); }, sender);
            return;
        }
        auto ad = std::make_shared<ExpressBannerAd>(slot, behaviour, weak, sender);
        network->Emit(
            behaviour, "OnBannerAdLoad", [listener, ad] { listener->OnBannerAdLoad(ad); }, sender);
    };
    network->Post(std::move(finish), network->LoadDelay(behaviour), sender);
}

}  // namespace sdk::mediation

#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sdk/mediation/IRewardAdInteractionListener.h"
#include "sdk/mediation/IRewardAdPlayAgainController.h"
#include "sdk/mediation/IRewardVideoAdListener.h"
#include "sdk/mediation/RewardVideoAd.h"

namespace Tezmo {

class TzGroMoreManager;

// Rewarded videos of the mediation network: load, show once cached, report the reward.
class GroMoreRewardAd {
public:
    // Load answers; the video is shown once cached, unless a newer request replaced it.
    class RewardVideoAdListener : public sdk::mediation::IRewardVideoAdListener {
    public:
        RewardVideoAdListener(std::weak_ptr<TzGroMoreManager> manager, uint64_t request);
        void OnError(int code, const std::string& message) override;
        void OnRewardVideoAdLoad(const std::shared_ptr<sdk::mediation::RewardVideoAd>& ad) override;
        void OnRewardVideoCached() override;
        void OnRewardVideoCached(const std::shared_ptr<sdk::mediation::RewardVideoAd>& ad) override;

        std::weak_ptr<TzGroMoreManager> groMore;

    private:
        const uint64_t _request;
    };

    // The shown video: hides the wait view, reports the reward once, and is disposed once it
    // has both closed and reported (a reward verified after the close still counts).
    class RewardAdInteractionListener : public sdk::mediation::IRewardAdInteractionListener {
    public:
        RewardAdInteractionListener(std::weak_ptr<TzGroMoreManager> manager,
                                    std::weak_ptr<sdk::mediation::RewardVideoAd> ad);
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnVideoError() override;
        void OnVideoSkip() override;
        void OnRewardArrived(bool isRewardValid, int rewardType,
                             const std::map<std::string, std::string>& extraInfo) override;

        std::weak_ptr<TzGroMoreManager> groMore;

    private:
        // Disposes the video on the frame thread, unless a newer one has replaced it.
        void dispose_later();

        const std::weak_ptr<sdk::mediation::RewardVideoAd> _ad;
        std::atomic<bool> _reported{false};
        std::atomic<bool> _closed{false};
    };

    // A second video offered by the network: only logged; it grants nothing in the game.
    class RewardAgainAdInteractionListener : public sdk::mediation::IRewardAdInteractionListener {
    public:
        explicit RewardAgainAdInteractionListener(std::weak_ptr<TzGroMoreManager> manager)
            : groMore(std::move(manager)) {}
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnVideoError() override;
        void OnVideoSkip() override;
        void OnRewardArrived(bool isRewardValid, int rewardType,
                             const std::map<std::string, std::string>& extraInfo) override;

        std::weak_ptr<TzGroMoreManager> groMore;
    };

    class RewardAdPlayAgainController : public sdk::mediation::IRewardAdPlayAgainController {
    public:
        explicit RewardAdPlayAgainController(std::weak_ptr<TzGroMoreManager> manager)
            : groMore(std::move(manager)) {}
        void GetPlayAgainCondition(int nextPlayAgainCount, const Callback& callback) override;

        std::weak_ptr<TzGroMoreManager> groMore;
    };

    static void LoadReward(TzGroMoreManager& manager, const std::string& space);
    static void ShowReward(TzGroMoreManager& manager);
    static void LogMediationInfo(TzGroMoreManager& manager);

    static constexpr int RewardAmount = 9;
};

}  // namespace Tezmo

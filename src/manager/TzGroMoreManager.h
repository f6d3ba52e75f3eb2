#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "manager/IGameManager.h"
#include "sdk/mediation/ExpressBannerAd.h"
#include "sdk/mediation/RewardVideoAd.h"
#include "sdk/mediation/SdkConfiguration.h"

namespace Tezmo {

class TzSDKManager;

// The mediation ad network: starts its SDK and holds the ads that GroMoreRewardAd and
// GroMoreExpressBannerAd load and show. SDK callbacks come on the SDK's thread and are posted
// to the frame thread before they touch the game. Made and owned by TzSDKManager.
class TzGroMoreManager : public IGameManager,
                         public std::enable_shared_from_this<TzGroMoreManager> {
public:
    explicit TzGroMoreManager(TzSDKManager& service);

    void Init() override;
    sdk::mediation::SdkConfiguration BuildSdkConfiguration() const;
    sdk::mediation::MediationConfig GetMediationConfig() const;
    sdk::mediation::PrivacyConfiguration GetPrivacyConfiguration() const;
    // The SDK's start answer; runs on the frame thread.
    void SdkInitCallback(bool success, const std::string& message);

    void LoadMediationRewardAd(const std::string& space);
    void ShowMediationRewardAd();
    void LoadMediationBannerAd(const std::string& space);
    void ShowMediationBannerAd();
    // Disposes and forgets both banners; an express banner still loading is cancelled.
    void DisposeBannerAd();

    TzSDKManager& Service() const { return _service; }
    static bool IsMainThread();
    static bool IsSdkReady();
    // The mediation log line: tag and text.
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogDebug(std::string_view text);

    static constexpr const char* Tag = "[TzGroMore] ";

    // A native banner: never made by the game, disposed with the others.
    std::shared_ptr<sdk::mediation::ExpressBannerAd> bannerAd;
    std::shared_ptr<sdk::mediation::ExpressBannerAd> mExpressBannerAd;
    std::shared_ptr<sdk::mediation::RewardVideoAd> rewardAd;

    // Moves on at every load (and, for banners, every dispose): a load answer carrying an
    // older number is no longer wanted.
    uint64_t rewardRequest = 0;
    uint64_t bannerRequest = 0;

    static inline std::atomic<std::thread::id> MainThreadId{std::this_thread::get_id()};
    static inline std::atomic<int32_t> MNowPlayAgainCount{0};
    // Set by the play-again controller on the SDK's thread.
    static inline std::atomic<int32_t> MNextPlayAgainCount{0};
    static inline bool useMediation = true;

private:
    TzSDKManager& _service;
};

}  // namespace Tezmo

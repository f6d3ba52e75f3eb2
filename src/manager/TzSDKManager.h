#pragma once

#include <memory>
#include <string>

#include "manager/IGameManager.h"
#include "third/MessageData.h"

namespace Tezmo {

class TzTapADNManager;
class TzTapSDKManager;
class TzGroMoreManager;

// The game's one advertising service. Screens ask it for a rewarded video or a banner by
// placement name; it picks the network by the stored counters (odd: mediation, even: TapTap),
// forwards the request, and turns a verified reward into "AD_REWARD_ISSUED" [placement].
class TzSDKManager : public IGameManager {
public:
    TzSDKManager();
    ~TzSDKManager() override;
    TzSDKManager(const TzSDKManager&) = delete;
    TzSDKManager& operator=(const TzSDKManager&) = delete;

    // Makes and starts the three adapters and seeds the counters of a fresh installation.
    void Init() override;
    // Removes the service's bus listeners and releases the adapters.
    void OnRelease() override;

    void PlayRewardVideoAd(const std::string& space);
    // "HANDLE_REWARD_FINISHED" [bool verified, string reward name].
    void HandleRewardFinished(const MessageData& data);
    void PlayBannerAd(const std::string& space);
    // "HANDLE_BANNER_FINISHED" [bool shown].
    void HandleBannerFinished(const MessageData& data);
    // Removes any banner of either network, and cancels a banner still loading.
    void DisposeBannerAd();
    void UploadUserAction();
    void RequestPermission();

    // The adapters; null before Init.
    Tezmo::TzTapADNManager* TzTapADNManager() const { return _tapADN.get(); }
    Tezmo::TzTapSDKManager* TzTapSDKManager() const { return _tapSDK.get(); }
    Tezmo::TzGroMoreManager* TzGroMoreManager() const { return _groMore.get(); }

    // Stored under "GetRewardVideoCount" / "GetBannerCount"; a missing key reads 1.
    int GetRewardVideoCount() const;
    void SetRewardVideoCount(int value);
    int GetBannerCount() const;
    void SetBannerCount(int value);
    // True when a counter's value selects the mediation network.
    static bool UsesMediation(int count);

    // The advertising user id sent with every request; empty until loading has finished.
    std::string userid;
    // The device's open advertising id; empty (none) on the desktop.
    std::string oaid;
    // Never set.
    std::string imei;

private:
    void listen_reward();
    void listen_banner();
    void stop_listening_reward();
    void stop_listening_banner();

    std::shared_ptr<Tezmo::TzTapADNManager> _tapADN;
    std::shared_ptr<Tezmo::TzTapSDKManager> _tapSDK;
    std::shared_ptr<Tezmo::TzGroMoreManager> _groMore;
    bool _rewardListening = false;
    bool _bannerListening = false;
};

}  // namespace Tezmo

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/routine/Routine.h"
#include "manager/IGameManager.h"
#include "sdk/taptap/TapAdSdk.h"
#include "sdk/taptap/TapBannerAd.h"
#include "sdk/taptap/TapRewardVideoAd.h"

namespace Tezmo {

class TzSDKManager;

// The TapTap ad network: starts its SDK, answers the privacy questions, loads and shows
// rewarded videos and banners, and turns the SDK's callbacks into the service's messages.
// Every SDK callback arrives on the SDK's thread and is posted to the frame thread before it
// touches the bus or the views. Made and owned by TzSDKManager (through a shared pointer, so
// that callbacks still queued find out when it is gone).
class TzTapADNManager : public IGameManager, public std::enable_shared_from_this<TzTapADNManager> {
public:
    class FormalCustomControllerWrapper;
    class RewardVideoAdLoadListener;
    class RewardVideoInteractionListener;
    class BannerAdLoadListener;
    class BannerInteractionListener;
    class CustomUserAction;

    explicit TzTapADNManager(TzSDKManager& service);

    // Starts the ad SDK with the account configuration and the service's identifiers.
    void Init() override;
    // Waits for the SDK (at most SdkWaitSeconds of real time), then loads a rewarded video
    // for `space` and shows it once loaded.
    void LoadRewardVideoAd(const std::string& space);
    void PlayRewardVideoAd();
    // Stores base line and offset, waits for the SDK, then loads a banner and shows it.
    void LoadBannerAd(const std::string& space, int32_t baseLine, int32_t offset);
    void PlayBannerAd(int32_t baseLine, int32_t offset);
    // Disposes and forgets the banner; a banner load still waiting or running is cancelled.
    void DisposeBannerAd();
    void RequestPermission();
    // Uploads three user actions (types 0, 1, 2).
    void OnClickUserActionButton();

    // The adapter's info line: tag, content, " | Time: " and the local time.
    static void ShowText(std::string_view content);
    // The error line: ad tag and text.
    static void ShowError(std::string_view text);
    static bool IsMainThread();
    // True while the SDK reports itself initialised.
    static bool IsSdkInited();
    TzSDKManager& Service() const { return _service; }

    static constexpr float SdkWaitSeconds = 10.0f;
    static constexpr int32_t RewardAmount = 9;
    static constexpr const char* Tag = "[TzTapADN] ";
    static constexpr const char* AdTag = "[TzAd] ";

    std::shared_ptr<sdk::taptap::TapRewardVideoAd> _tapRewardAd;
    std::shared_ptr<sdk::taptap::TapBannerAd> _tapBannerAd;
    int32_t baseLine = 1;
    int32_t offset = 0;
    // Written by Init on the frame thread, read by callbacks on the SDK's thread.
    static inline std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};

private:
    using Load = std::function<void(TzTapADNManager&)>;

    static engine::Routine load_when_ready(std::weak_ptr<TzTapADNManager> weak, Load load);
    void start_reward_load(const std::string& space);
    void start_banner_load(const std::string& space, uint64_t request);

    TzSDKManager& _service;
    // Moves on at every banner load and dispose, so a load that is no longer wanted knows it.
    uint64_t _bannerRequest = 0;
};

}  // namespace Tezmo

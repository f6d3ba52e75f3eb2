#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sdk/sim/AdSettings.h"
#include "sdk/sim/AdStage.h"
#include "sdk/sim/NetworkSim.h"
#include "sdk/taptap/AdRequest.h"
#include "sdk/taptap/ICustomController.h"
#include "sdk/taptap/IUserActionCallback.h"
#include "sdk/taptap/TapAdConfig.h"
#include "sdk/taptap/TapBannerAd.h"
#include "sdk/taptap/TapRewardVideoAd.h"
#include "sdk/taptap/UserAction.h"

namespace sdk::taptap {

// The simulated TapTap ad SDK. Nothing leaves the device: loads, uploads and permission
// requests are played locally after the delays and with the faults of the "taptap" section of
// the ad settings.
//
// Threads: every listener and callback is called on this SDK's own worker thread, never on the
// caller's. Game code must post what it does with a callback to the frame thread
// (engine::MainThreadQueue) before it touches the event bus, the views or the preferences.
// Destroying the SDK joins the worker; callbacks not yet delivered are dropped.
class TapAdSdk {
public:
    TapAdSdk(const sim::AdSettings& settings, std::shared_ptr<sim::AdStage> stage);
    ~TapAdSdk();
    TapAdSdk(const TapAdSdk&) = delete;
    TapAdSdk& operator=(const TapAdSdk&) = delete;

    // Starts the SDK; IsInited turns true after the init delay (never with the initFails fault).
    // The controller is asked its privacy questions on the worker thread. Calling Init again
    // while starting or started does nothing.
    void Init(const TapAdConfig& config, std::shared_ptr<ICustomController> controller);
    bool IsInited() const;
    // What the privacy controller answered, once Init has asked it.
    std::optional<PrivacyAnswers> Privacy() const;

    std::shared_ptr<TapRewardVideoAd> CreateRewardVideoAd(const AdRequest& request);
    std::shared_ptr<TapBannerAd> CreateBannerAd(const AdRequest& request);

    // Asks the system for the SDK's permissions; on the desktop there is nothing to grant, so
    // it only counts the request (PermissionRequests).
    void RequestPermissionIfNecessary();
    int PermissionRequests() const;

    // "Uploads" the actions: they are kept (UploadedActions) and the callback answers OnSuccess,
    // or OnError with the uploadFails fault, after a short delay on the worker thread.
    void UploadUserActions(std::vector<UserAction> actions,
                           std::shared_ptr<IUserActionCallback> callback);
    std::vector<UserAction> UploadedActions() const;

    // New settings apply to loads started afterwards.
    void SetSettings(const sim::AdSettings& settings);
    // For tests and headless hosts: blocks until the worker has nothing left to run.
    bool WaitIdle(std::chrono::milliseconds timeout) const;
    std::thread::id WorkerThreadId() const;

    static constexpr int kUploadFailed = 60001;

private:
    void FinishInit(std::shared_ptr<ICustomController> controller);

    std::shared_ptr<sim::NetworkSim> _network;
    mutable std::mutex _mutex;
    bool _initStarted = false;
    std::optional<PrivacyAnswers> _privacy;
    int _permissionRequests = 0;
    std::vector<UserAction> _uploaded;
};

}  // namespace sdk::taptap

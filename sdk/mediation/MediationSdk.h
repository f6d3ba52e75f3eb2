#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sdk/mediation/AdLoader.h"
#include "sdk/mediation/SdkConfiguration.h"
#include "sdk/sim/AdSettings.h"
#include "sdk/sim/AdStage.h"
#include "sdk/sim/NetworkSim.h"

namespace sdk::mediation {

// The simulated mediation ad SDK, playing the "mediation" section of the ad settings.
// Nothing leaves the device; the local configuration text is kept unread.
//
// Threads: every listener and callback (also Start's) is called on this SDK's own worker
// thread, never on the caller's. Game code must post what it does with a callback to the
// frame thread (engine::MainThreadQueue) before touching the game. Destroying the SDK joins
// the worker; callbacks not yet delivered are dropped.
class MediationSdk {
public:
    using StartCallback = std::function<void(bool success, const std::string& message)>;

    MediationSdk(const sim::AdSettings& settings, std::shared_ptr<sim::AdStage> stage);
    ~MediationSdk();
    MediationSdk(const MediationSdk&) = delete;
    MediationSdk& operator=(const MediationSdk&) = delete;

    void Init(const SdkConfiguration& configuration);
    // Starts the SDK; after the init delay the callback answers (true, "") — or (false, reason)
    // with the initFails fault or when Init was not called. Later calls answer at once with the
    // state reached.
    void Start(StartCallback callback);
    bool IsSdkReady() const;
    std::optional<SdkConfiguration> Configuration() const;

    std::shared_ptr<AdLoader> CreateAdLoader();

    void SetSettings(const sim::AdSettings& settings);
    bool WaitIdle(std::chrono::milliseconds timeout) const;
    std::thread::id WorkerThreadId() const;

private:
    void FinishStart(const StartCallback& callback);

    std::shared_ptr<sim::NetworkSim> _network;
    mutable std::mutex _mutex;
    std::optional<SdkConfiguration> _configuration;
    bool _started = false;
};

}  // namespace sdk::mediation

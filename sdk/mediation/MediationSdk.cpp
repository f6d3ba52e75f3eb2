/*
 * Runs the SDK's life cycle on top of one NetworkSim. Init stores the configuration, Start
 * schedules FinishStart on the network's worker, and FinishStart decides the outcome and sets the
 * ready flag that IsSdkReady reads. Loaders get a weak reference to the same network, so they
 * don't prolong its life.
 */
#include "sdk/mediation/MediationSdk.h"

#include "engine/platform/Log.h"

namespace sdk::mediation {

MediationSdk::MediationSdk(const sim::AdSettings& settings, std::shared_ptr<sim::AdStage> stage)
    : _network(std::make_shared<sim::NetworkSim>("mediation", settings.mediation,
                                                 settings.presentation, std::move(stage))) {}

// Must come before the members are destroyed, because posted start tasks hold a plain this and use
// the mutex and the configuration.
MediationSdk::~MediationSdk() {
    _network->Shutdown();
}

void MediationSdk::Init(const SdkConfiguration& configuration) {
    std::lock_guard lock(_mutex);
    _configuration = configuration;
    engine::Log::Info(
        "[Mediation sim] Init appId={} appName={} useMediation={} local config {} characters",
        configuration.appId, configuration.appName, configuration.useMediation,
        configuration.mediationConfig.customLocalConfig.size());
}

void MediationSdk::Start(StartCallback callback) {
    bool again = false;
    {
        // Test and set share one lock, so of several concurrent calls one runs the start. A failed
        // start leaves _started set, and later calls report the state without trying again.
        std::lock_guard lock(_mutex);
        again = _started;
        _started = true;
    }
    if (again) {
        // Readiness is read when the task runs, not when Start is called.
        _network->Post([this, callback = std::move(callback)] {
            if (callback) callback(IsSdkReady(), IsSdkReady() ? "" : "the SDK did not start");
        });
        return;
    }
    const auto delay = std::chrono::milliseconds(_network->Settings().initDelayMs);
    _network->Post([this, callback = std::move(callback)] { FinishStart(callback); }, delay);
}

void MediationSdk::FinishStart(const StartCallback& callback) {
    std::string failure;
    // Checked after the delay, so an Init that arrives between Start and this point still counts.
    // A missing Init takes precedence over the simulated failure.
    if (!Configuration()) failure = "Init was not called before Start";
    if (failure.empty() && _network->Settings().initFails) failure = "start failed (simulated)";
    if (failure.empty()) {
        // Set before the callback runs, so that IsSdkReady already answers true inside it.
        _network->initialised = true;
        engine::Log::Info("[Mediation sim] started");
    } else {
        engine::Log::Error("[Mediation sim] {}", failure);
    }
    if (callback) callback(failure.empty(), failure);
}

bool MediationSdk::IsSdkReady() const {
    return _network->initialised;
}

std::optional<SdkConfiguration> MediationSdk::Configuration() const {
    std::lock_guard lock(_mutex);
    return _configuration;
}

std::shared_ptr<AdLoader> MediationSdk::CreateAdLoader() {
    return std::make_shared<AdLoader>(_network);
}

void MediationSdk::SetSettings(const sim::AdSettings& settings) {
    _network->SetSettings(settings.mediation, settings.presentation);
}

bool MediationSdk::WaitIdle(std::chrono::milliseconds timeout) const {
    return _network->WaitIdle(timeout);
}

std::thread::id MediationSdk::WorkerThreadId() const {
    return _network->WorkerThreadId();
}

}  // namespace sdk::mediation

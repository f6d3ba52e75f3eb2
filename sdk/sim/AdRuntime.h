#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "sdk/android/IdentifierBridge.h"
#include "sdk/mediation/MediationSdk.h"
#include "sdk/sim/AdSettings.h"
#include "sdk/sim/AdStage.h"
#include "sdk/taptap/TapAdSdk.h"
#include "sdk/taptap/TapTapSdk.h"

namespace sdk::sim {

// The simulated device's advertising side: one stage and one instance of each SDK, the way
// the real SDKs are process-wide services. The game's adapters reach them through Instance();
// the host draws Stage() every frame and feeds it time and input.
class AdRuntime {
public:
    explicit AdRuntime(const AdSettings& settings);
    ~AdRuntime();
    AdRuntime(const AdRuntime&) = delete;
    AdRuntime& operator=(const AdRuntime&) = delete;

    AdStage& Stage() { return *_stage; }
    taptap::TapAdSdk& TapAd() { return _tapAd; }
    taptap::TapTapSdk& TapTap() { return _tapTap; }
    mediation::MediationSdk& Mediation() { return _mediation; }
    android::IdentifierBridge& Identifiers() { return _identifiers; }
    const AdSettings& Settings() const { return _settings; }
    // Whether both networks have nothing queued or running right now; it does not wait.
    bool Idle() const;

    // The process-wide runtime; made on first use from AdSettings::LoadDefault() unless the
    // host installed one. Call it from the frame thread.
    static AdRuntime& Instance();
    // Replaces the process-wide runtime (host start-up with --ads-config, test set-up). The old
    // one is shut down first: its workers are joined and its pending callbacks dropped. Only
    // call it while no one keeps references into the old runtime.
    static AdRuntime& Install(const AdSettings& settings);
    static AdRuntime& InstallFromFile(const std::filesystem::path& file);
    // Shuts the process-wide runtime down (host exit, test tear-down).
    static void Shutdown();

private:
    AdSettings _settings;
    std::shared_ptr<AdStage> _stage;
    taptap::TapAdSdk _tapAd;
    taptap::TapTapSdk _tapTap;
    mediation::MediationSdk _mediation;
    android::IdentifierBridge _identifiers;
};

}  // namespace sdk::sim

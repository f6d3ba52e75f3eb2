// The simulated ad networks' settings (ads.json, --ads-config) from arbitrary bytes: no crash,
// throw or undefined behaviour, and every value read lies in the range the reader promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "sdk/sim/AdSettings.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool IsDelay(int ms) {
    return ms >= 0 && ms <= 600000;
}

bool IsSeconds(double seconds) {
    return seconds >= 0.0 && seconds <= 3600.0;
}

void CheckNetwork(const sdk::sim::NetworkSettings& network) {
    Check(IsDelay(network.initDelayMs));
    for (const auto* behaviour : {&network.rewardVideo, &network.banner}) {
        Check(IsDelay(behaviour->loadDelayMinMs) && IsDelay(behaviour->loadDelayMaxMs));
        Check(IsSeconds(behaviour->delaySeconds));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sdk::sim::AdSettings settings = sdk::sim::AdSettings::Parse(text, "fuzz");
    Check(IsSeconds(settings.presentation.videoSeconds));
    Check(IsSeconds(settings.presentation.closableAfterSeconds));
    Check(IsSeconds(settings.presentation.validShowSeconds));
    CheckNetwork(settings.taptap);
    CheckNetwork(settings.mediation);
    return 0;
}

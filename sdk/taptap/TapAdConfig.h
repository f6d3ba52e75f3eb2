#pragma once

#include <cstdint>
#include <string>

namespace sdk::taptap {

// What the ad SDK is initialised with. Every account value comes from the caller's
// configuration; the simulator keeps nothing compiled in and logs the key only masked.
struct TapAdConfig {
    int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;  // secret
    std::string mediaVersion = "1";
    std::string channel;
    std::string clientId;
    bool enableDebugLog = false;
    bool shakeEnabled = true;
};

}  // namespace sdk::taptap

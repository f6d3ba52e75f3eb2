#pragma once

#include <optional>
#include <string>

namespace sdk::taptap {

enum class TapTapRegion { CN, Global };
enum class TapTapLanguage { Auto, ZH_HANS, EN };

// Options of the TapTap platform core. The client id and token come from the caller's
// configuration; the simulator logs them only masked.
struct TapTapSdkOptions {
    std::string clientId;
    std::string clientToken;  // secret
    TapTapRegion region = TapTapRegion::CN;
    std::string channel;
    TapTapLanguage preferredLanguage = TapTapLanguage::Auto;
    std::string advertiserId;
    std::optional<std::string> oaidCert;
    bool overrideBuiltInParameters = false;
    bool enableAdvertiserIDCollection = false;
    bool enableAutoIAPEvent = false;
    bool enableLog = false;
};

}  // namespace sdk::taptap

#pragma once

#include <string>

namespace sdk::mediation {

struct MediationPrivacyConfig {
    bool limitPersonalAds = false;
    bool programmaticRecommend = true;
};

// What the SDK may read on the device.
struct PrivacyConfiguration {
    bool canUsePhoneState = false;
    bool canUseWriteExternal = false;
    bool canUseWifiState = false;
    bool canUseLocation = false;
    bool canUseAndroidId = false;
    MediationPrivacyConfig mediationPrivacy;
};

struct MediationConfig {
    // The network's own (enciphered) local configuration, passed through unread.
    std::string customLocalConfig;
};

// What MediationSdk::Init takes. The app id and name come from the caller's configuration.
struct SdkConfiguration {
    std::string appId;
    std::string appName;
    bool useMediation = true;
    bool debug = false;
    MediationConfig mediationConfig;
    int themeStatus = 0;
    bool supportMultiProcess = false;
    PrivacyConfiguration privacyConfiguration;
};

}  // namespace sdk::mediation

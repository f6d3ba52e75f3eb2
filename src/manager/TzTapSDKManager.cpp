/*
 * Fills the TapTap SDK's start options from the account table and fixed choices, starts the SDK
 * through the shared ad runtime, and later hands the same TapTap object the player's id.
 */
#include "manager/TzTapSDKManager.h"

#include "advertise/AdPositionID.h"
#include "engine/platform/Log.h"
#include "sdk/sim/AdRuntime.h"

namespace Tezmo {

void TzTapSDKManager::Init() {
    const AdAccounts& accounts = AdPositionID::Accounts();
    sdk::taptap::TapTapSdkOptions options;
    options.clientId = accounts.TAPTAP_CLIENT_ID;
    options.clientToken = accounts.TAPTAP_CLIENT_TOKEN;
    options.region = sdk::taptap::TapTapRegion::CN;
    options.channel = "TapTap";
    options.preferredLanguage = sdk::taptap::TapTapLanguage::ZH_HANS;
    options.advertiserId = AdvertiserId;
    options.oaidCert = std::nullopt;
    options.overrideBuiltInParameters = false;
    options.enableAdvertiserIDCollection = true;
    options.enableAutoIAPEvent = true;
    options.enableLog = false;
    sdk::sim::AdRuntime::Instance().TapTap().Init(options);
}

void TzTapSDKManager::SetUserID(const std::string& userId) {
    // Returning here keeps an empty id from replacing one that was set earlier.
    if (userId.empty()) return;
    sdk::sim::AdRuntime::Instance().TapTap().SetUserID(userId);
}

}  // namespace Tezmo

/*
 * Configures and starts the mediation SDK, then passes ad requests on to GroMoreRewardAd and
 * GroMoreExpressBannerAd, handing each a reference to this manager. Init records the frame thread
 * before the SDK starts, and the start answer goes through PostToFrameThread into SdkInitCallback,
 * which logs it. The banner pointers and request numbers are public state shared with those ad
 * classes, so DisposeBannerAd has to change both.
 */
#include "manager/TzGroMoreManager.h"

#include <fmt/format.h>

#include "advertise/AdPositionID.h"
#include "advertise/GroMoreExpressBannerAd.h"
#include "advertise/GroMoreRewardAd.h"
#include "advertise/PostToFrameThread.h"
#include "engine/platform/Log.h"
#include "sdk/sim/AdRuntime.h"

namespace Tezmo {

namespace {

sdk::mediation::MediationSdk& Mediation() {
    return sdk::sim::AdRuntime::Instance().Mediation();
}

}  // namespace

TzGroMoreManager::TzGroMoreManager(TzSDKManager& service) : _service(service) {}

// The manager must already be owned by a shared_ptr, or weak_from_this gives an empty pointer.
// Call it on the frame thread, whose id it stores for IsMainThread.
void TzGroMoreManager::Init() {
    MainThreadId = std::this_thread::get_id();
    Mediation().Init(BuildSdkConfiguration());
    // Weak, so a start answer still pending does not keep the manager alive.
    std::weak_ptr<TzGroMoreManager> weak = weak_from_this();
    Mediation().Start([weak](bool success, const std::string& message) {
        // Copies both values, because the message reference may not outlive the SDK's callback.
        PostToFrameThread(weak, [success, message](TzGroMoreManager& manager) {
            manager.SdkInitCallback(success, message);
        });
    });
}

sdk::mediation::SdkConfiguration TzGroMoreManager::BuildSdkConfiguration() const {
    const AdAccounts& accounts = AdPositionID::Accounts();
    sdk::mediation::SdkConfiguration configuration;
    configuration.appId = accounts.GROMORE_APP_ID;
    configuration.appName = accounts.GROMORE_APP_NAME;
    configuration.useMediation = useMediation;
    configuration.debug = false;
    configuration.mediationConfig = GetMediationConfig();
    configuration.themeStatus = 0;
    configuration.supportMultiProcess = false;
    configuration.privacyConfiguration = GetPrivacyConfiguration();
    return configuration;
}

sdk::mediation::MediationConfig TzGroMoreManager::GetMediationConfig() const {
    sdk::mediation::MediationConfig config;
    config.customLocalConfig = AdPositionID::Accounts().GROMORE_LOCAL_CONFIG;
    return config;
}

sdk::mediation::PrivacyConfiguration TzGroMoreManager::GetPrivacyConfiguration() const {
    sdk::mediation::PrivacyConfiguration privacy;
    privacy.canUsePhoneState = true;
    privacy.canUseWriteExternal = true;
    privacy.canUseWifiState = true;
    privacy.canUseLocation = true;
    privacy.canUseAndroidId = true;
    // This flag is a restriction, so false points the same way as the true flags around it.
    privacy.mediationPrivacy.limitPersonalAds = false;
    privacy.mediationPrivacy.programmaticRecommend = true;
    return privacy;
}

void TzGroMoreManager::SdkInitCallback(bool success, const std::string& message) {
    Log(fmt::format("sdk初始化结束：success: {}, message: {}", success, message));
    // Asks the SDK itself, so the log shows its own state beside the reported result.
    Log(fmt::format("sdk是否初始化成功, IsSdkReady: {}", IsSdkReady()));
}

void TzGroMoreManager::LoadMediationRewardAd(const std::string& space) {
    GroMoreRewardAd::LoadReward(*this, space);
}

void TzGroMoreManager::ShowMediationRewardAd() {
    GroMoreRewardAd::ShowReward(*this);
}

void TzGroMoreManager::LoadMediationBannerAd(const std::string& space) {
    GroMoreExpressBannerAd::LoadExpressBannerAd(*this, space);
}

void TzGroMoreManager::ShowMediationBannerAd() {
    GroMoreExpressBannerAd::ShowExpressBannerAd(*this);
}

void TzGroMoreManager::DisposeBannerAd() {
    // Moves on even when no banner is held, so a load still under way is refused: one started as
    // number 4 no longer matches once this makes it 5.
    ++bannerRequest;
    if (bannerAd) {
        bannerAd->Dispose();
        bannerAd = nullptr;
    }
    if (mExpressBannerAd) {
        mExpressBannerAd->Dispose();
        mExpressBannerAd = nullptr;
    }
}

bool TzGroMoreManager::IsMainThread() {
    return std::this_thread::get_id() == MainThreadId.load();
}

bool TzGroMoreManager::IsSdkReady() {
    return Mediation().IsSdkReady();
}

void TzGroMoreManager::Log(std::string_view text) {
    engine::Log::Info("{}{}", Tag, text);
}

void TzGroMoreManager::LogError(std::string_view text) {
    engine::Log::Error("{}{}", Tag, text);
}

void TzGroMoreManager::LogDebug(std::string_view text) {
    engine::Log::Debug("{}{}", Tag, text);
}

}  // namespace Tezmo

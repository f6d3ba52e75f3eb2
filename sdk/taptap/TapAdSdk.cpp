#include "sdk/taptap/TapAdSdk.h"

#include "engine/platform/Log.h"
#include "sdk/sim/SecretMask.h"

namespace sdk::taptap {

namespace {

// Asks every question whatever the earlier answers were: the location is requested even when
// CanUseLocation said no.
PrivacyAnswers Ask(ICustomController& controller) {
    PrivacyAnswers answers;
    answers.canUseLocation = controller.CanUseLocation();
    answers.hasLocation = controller.GetTapAdLocation().has_value();
    answers.canUsePhoneState = controller.CanUsePhoneState();
    const auto imei = controller.GetDevImei();
    // An empty string counts as no identifier, so a controller returning "" leaves hasImei false;
    // hasOaid follows the same rule.
    answers.hasImei = imei.has_value() && !imei->empty();
    answers.canUseWifiState = controller.CanUseWifiState();
    answers.canUseWriteExternal = controller.CanUseWriteExternal();
    const auto oaid = controller.GetDevOaid();
    answers.hasOaid = oaid.has_value() && !oaid->empty();
    answers.alist = controller.Alist();
    answers.canUseAndroidId = controller.CanUseAndroidId();
    // The profile is requested but its content is not kept.
    controller.ProvideCustomer();
    return answers;
}

}  // namespace

TapAdSdk::TapAdSdk(const sim::AdSettings& settings, std::shared_ptr<sim::AdStage> stage)
    : _network(std::make_shared<sim::NetworkSim>("taptap", settings.taptap, settings.presentation,
                                                 std::move(stage))) {}

TapAdSdk::~TapAdSdk() {
    // Queued tasks capture `this`, so the worker has to be stopped before the members they use are
    // destroyed.
    _network->Shutdown();
}

void TapAdSdk::Init(const TapAdConfig& config, std::shared_ptr<ICustomController> controller) {
    {
        std::lock_guard lock(_mutex);
        if (_initStarted) {
            engine::Log::Info("[TapAd sim] Init again: already {}",
                              _network->initialised ? "initialised" : "starting");
            return;
        }
        // Set under the same lock as the check, so two simultaneous Init calls cannot both queue
        // FinishInit.
        _initStarted = true;
    }
    engine::Log::Info(
        "[TapAd sim] Init mediaId={} mediaName={} mediaKey={} clientId={} channel={} version={}",
        config.mediaId, config.mediaName, sim::SecretMask::Mask(config.mediaKey),
        sim::SecretMask::Mask(config.clientId), config.channel, config.mediaVersion);
    // The delay is fixed here, whereas initFails is read only when FinishInit runs, so SetSettings
    // can still change the outcome in between.
    const auto delay = std::chrono::milliseconds(_network->Settings().initDelayMs);
    _network->Post([this, controller = std::move(controller)] { FinishInit(controller); }, delay);
}

void TapAdSdk::FinishInit(std::shared_ptr<ICustomController> controller) {
    if (controller) {
        // The controller is caller code, so it is questioned before the lock is taken; a slow
        // answer does not block Privacy or the other users of _mutex. Without a controller
        // _privacy stays as it was.
        const auto answers = Ask(*controller);
        std::lock_guard lock(_mutex);
        _privacy = answers;
    }
    if (_network->Settings().initFails) {
        engine::Log::Error("[TapAd sim] initialisation failed (simulated fault)");
        // Leaves `initialised` false, so LoadFailure keeps reporting kNotInitialised. The privacy
        // answers recorded above remain.
        return;
    }
    _network->initialised = true;
    engine::Log::Info("[TapAd sim] initialised");
}

bool TapAdSdk::IsInited() const {
    return _network->initialised;
}

std::optional<PrivacyAnswers> TapAdSdk::Privacy() const {
    std::lock_guard lock(_mutex);
    return _privacy;
}

std::shared_ptr<TapRewardVideoAd> TapAdSdk::CreateRewardVideoAd(const AdRequest& request) {
    return std::make_shared<TapRewardVideoAd>(request, _network,
                                              _network->NewSender("reward video"));
}

std::shared_ptr<TapBannerAd> TapAdSdk::CreateBannerAd(const AdRequest& request) {
    return std::make_shared<TapBannerAd>(request, _network, _network->NewSender("banner"));
}

void TapAdSdk::RequestPermissionIfNecessary() {
    std::lock_guard lock(_mutex);
    ++_permissionRequests;
    engine::Log::Info("[TapAd sim] permission request: nothing to grant on this device");
}

int TapAdSdk::PermissionRequests() const {
    std::lock_guard lock(_mutex);
    return _permissionRequests;
}

void TapAdSdk::UploadUserActions(std::vector<UserAction> actions,
                                 std::shared_ptr<IUserActionCallback> callback) {
    // Read at the call, so a later SetSettings does not alter an upload already queued. A failing
    // upload records none of its actions.
    const bool fails = _network->Settings().uploadFails;
    _network->Post(
        [this, actions = std::move(actions), callback = std::move(callback), fails] {
            if (fails) {
                if (callback) callback->OnError(kUploadFailed, "user action upload failed");
                return;
            }
            {
                // The actions are stored before OnSuccess, so the callback already finds them in
                // UploadedActions, and the lock ends with this block so that the callback can take
                // it.
                std::lock_guard lock(_mutex);
                _uploaded.insert(_uploaded.end(), actions.begin(), actions.end());
            }
            if (callback) callback->OnSuccess();
        },
        std::chrono::milliseconds(_network->Settings().initDelayMs));
}

std::vector<UserAction> TapAdSdk::UploadedActions() const {
    std::lock_guard lock(_mutex);
    return _uploaded;
}

// Only the taptap and presentation parts of the settings are used here.
void TapAdSdk::SetSettings(const sim::AdSettings& settings) {
    _network->SetSettings(settings.taptap, settings.presentation);
}

bool TapAdSdk::WaitIdle(std::chrono::milliseconds timeout) const {
    return _network->WaitIdle(timeout);
}

std::thread::id TapAdSdk::WorkerThreadId() const {
    return _network->WorkerThreadId();
}

}  // namespace sdk::taptap

/*
 * Sends each video or banner request to one of two ad networks, chosen by a stored counter. A Play
 * method starts the load and then listens on the event bus; the finish message reaches the
 * matching Handle method, which first stops listening. The counter moves on only after a success,
 * so a failed ad leaves the same network chosen for the next request. Init has to run first, since
 * the Play methods refuse to work without the adapters.
 */
#include "manager/TzSDKManager.h"

#include <any>

#include "advertise/AdPositionID.h"
#include "advertise/GroMoreExpressBannerAd.h"
#include "advertise/GroMoreRewardAd.h"
#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "engine/platform/Log.h"
#include "manager/GameFacade.h"
#include "manager/TzGroMoreManager.h"
#include "manager/TzTapADNManager.h"
#include "manager/TzTapSDKManager.h"
#include "third/EventManager.h"
#include "third/MessageEvent.h"

namespace Tezmo {

namespace {

// Null when the index is past the end or the item holds another type. The type must match exactly:
// a `const char*` item is not found as std::string.
template <class T>
const T* Item(const MessageData& data, size_t index) {
    if (index >= data.size()) return nullptr;
    return std::any_cast<T>(&data[index]);
}

}  // namespace

TzSDKManager::TzSDKManager() = default;

TzSDKManager::~TzSDKManager() {
    // The bus bindings point at this object, so they must go before it does. After OnRelease the
    // flags are already clear and both calls do nothing.
    stop_listening_reward();
    stop_listening_banner();
}

void TzSDKManager::Init() {
    _tapADN = std::make_shared<Tezmo::TzTapADNManager>(*this);
    _tapSDK = std::make_shared<Tezmo::TzTapSDKManager>();
    _groMore = std::make_shared<Tezmo::TzGroMoreManager>(*this);
    // Copies imei and oaid from this service into its privacy controller; values assigned later do
    // not reach that controller.
    _tapADN->Init();
    _tapSDK->Init();
    _groMore->Init();
    if (!GamePrefs::Has(PrefKeys::GetRewardVideoCount)) SetRewardVideoCount(1);
    if (!GamePrefs::Has(PrefKeys::GetBannerCount)) SetBannerCount(1);
}

void TzSDKManager::OnRelease() {
    stop_listening_reward();
    stop_listening_banner();
    if (_tapADN) _tapADN->OnRelease();
    if (_tapSDK) _tapSDK->OnRelease();
    if (_groMore) _groMore->OnRelease();
}

void TzSDKManager::PlayRewardVideoAd(const std::string& space) {
    if (!_tapADN || !_groMore) {
        engine::Log::Error("PlayRewardVideoAd({}) before the ad service started; ignored", space);
        return;
    }
    // On the TapTap path the wait screen is hidden again when the video reports OnAdShow.
    GameFacade::Instance().TzUIManager().OpenUI(UIType::WaitUI, {true, true});
    if (UsesMediation(GetRewardVideoCount()))
        GroMoreRewardAd::LoadReward(*_groMore, space);
    else
        _tapADN->LoadRewardVideoAd(space);
    listen_reward();
}

void TzSDKManager::HandleRewardFinished(const MessageData& data) {
    // Comes before the checks, so a malformed or unverified message ends the listening too.
    stop_listening_reward();
    const bool* verified = Item<bool>(data, 0);
    const std::string* name = Item<std::string>(data, 1);
    if (!verified || !name) {
        engine::Log::Error("HANDLE_REWARD_FINISHED without [verified, name]; dropped");
        return;
    }
    if (!*verified) return;
    EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED, {*name});
    SetRewardVideoCount(GetRewardVideoCount() + 1);
}

void TzSDKManager::PlayBannerAd(const std::string& space) {
    if (!_tapADN || !_groMore) {
        engine::Log::Error("PlayBannerAd({}) before the ad service started; ignored", space);
        return;
    }
    if (UsesMediation(GetBannerCount()))
        GroMoreExpressBannerAd::LoadExpressBannerAd(*_groMore, space);
    else
        _tapADN->LoadBannerAd(space, 1, 0);
    listen_banner();
}

void TzSDKManager::HandleBannerFinished(const MessageData& data) {
    stop_listening_banner();
    // A missing or wrongly typed flag counts as not shown.
    const bool* shown = Item<bool>(data, 0);
    if (shown && *shown) SetBannerCount(GetBannerCount() + 1);
}

void TzSDKManager::DisposeBannerAd() {
    // Asks both networks, because showing a banner moves the counter, which then no longer tells
    // whose banner is up.
    if (_tapADN) _tapADN->DisposeBannerAd();
    if (_groMore) _groMore->DisposeBannerAd();
}

void TzSDKManager::UploadUserAction() {
    if (_tapADN) _tapADN->OnClickUserActionButton();
}

void TzSDKManager::RequestPermission() {
    if (_tapADN) _tapADN->RequestPermission();
}

int TzSDKManager::GetRewardVideoCount() const {
    return GamePrefs::Get(PrefKeys::GetRewardVideoCount);
}

void TzSDKManager::SetRewardVideoCount(int value) {
    GamePrefs::Set(PrefKeys::GetRewardVideoCount, value);
}

int TzSDKManager::GetBannerCount() const {
    return GamePrefs::Get(PrefKeys::GetBannerCount);
}

void TzSDKManager::SetBannerCount(int value) {
    GamePrefs::Set(PrefKeys::GetBannerCount, value);
}

bool TzSDKManager::UsesMediation(int count) {
    // With modulus 2 and threshold 0, a count of 3 leaves 1 and picks mediation, while 4 leaves 0
    // and picks TapTap.
    return count % AdPositionID::CUT_MODULUS != AdPositionID::CUT_THRESHOLD;
}

void TzSDKManager::listen_reward() {
    // A second request while one is pending adds no second listener, so one finish message is not
    // counted twice.
    if (_rewardListening) return;
    _rewardListening = true;
    EventManager::Instance().AddListener(
        MessageType::HANDLE_REWARD_FINISHED,
        MessageEvent::Bind(this, &TzSDKManager::HandleRewardFinished));
}

void TzSDKManager::listen_banner() {
    if (_bannerListening) return;
    _bannerListening = true;
    EventManager::Instance().AddListener(
        MessageType::HANDLE_BANNER_FINISHED,
        MessageEvent::Bind(this, &TzSDKManager::HandleBannerFinished));
}

void TzSDKManager::stop_listening_reward() {
    if (!_rewardListening) return;
    _rewardListening = false;
    // No handle is kept: the binding is rebuilt from the same object and method as in
    // listen_reward, and the two must stay in step.
    EventManager::Instance().RemoveListener(
        MessageType::HANDLE_REWARD_FINISHED,
        MessageEvent::Bind(this, &TzSDKManager::HandleRewardFinished));
}

void TzSDKManager::stop_listening_banner() {
    if (!_bannerListening) return;
    _bannerListening = false;
    EventManager::Instance().RemoveListener(
        MessageType::HANDLE_BANNER_FINISHED,
        MessageEvent::Bind(this, &TzSDKManager::HandleBannerFinished));
}

}  // namespace Tezmo

/*
 * Loads and shows TapTap videos and banners. A Load method starts a routine that waits for the
 * SDK, then creates the ad, stores it and attaches a load listener. When the ad has loaded, that
 * listener posts to the frame thread, where a Play method attaches an interaction listener and
 * shows the ad; the outcome goes out on the event bus. Load answers compare their ad with the
 * stored one, so an overtaken ad is dropped. Banner requests also carry a number, which cancels
 * them while they still wait for the SDK.
 */
#include "manager/TzTapADNManager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <vector>

#include "advertise/AdPositionID.h"
#include "advertise/PostToFrameThread.h"
#include "common/CoroutineRunner.h"
#include "common/MessageType.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "manager/GameFacade.h"
#include "manager/TzSDKManager.h"
#include "sdk/sim/AdRuntime.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

using sdk::taptap::TapBannerAd;
using sdk::taptap::TapRewardVideoAd;

sdk::taptap::TapAdSdk& TapAd() {
    return sdk::sim::AdRuntime::Instance().TapAd();
}

// The result may point into `message`, so use it only while that string lives.
const char* OrNull(const std::string& message) {
    return message.empty() ? "NULL" : message.c_str();
}

// Accepts a null ad, so the listeners can log an answer before they check it.
std::string AdType(const std::shared_ptr<TapRewardVideoAd>& ad) {
    return ad ? ad->AdType() : std::string("RewardVideo");
}

std::string AdType(const std::shared_ptr<TapBannerAd>& ad) {
    return ad ? ad->AdType() : std::string("Banner");
}

}  // namespace

// Answers the SDK's privacy questions. The SDK asks on its own thread, so the identifiers are
// copied when the controller is made rather than read from the service later.
class TzTapADNManager::FormalCustomControllerWrapper : public sdk::taptap::ICustomController {
public:
    FormalCustomControllerWrapper(std::weak_ptr<TzTapADNManager> adapter, std::string imei,
                                  std::string oaid)
        : taptap(std::move(adapter)), _imei(std::move(imei)), _oaid(std::move(oaid)) {}

    bool CanUseLocation() override { return true; }
    // Location use is allowed above, but the game supplies no position of its own.
    std::optional<sdk::taptap::TapAdLocation> GetTapAdLocation() override { return std::nullopt; }
    bool CanUsePhoneState() override { return true; }
    std::optional<std::string> GetDevImei() override { return Optional(_imei); }
    bool CanUseWifiState() override { return true; }
    bool CanUseWriteExternal() override { return true; }
    std::optional<std::string> GetDevOaid() override { return Optional(_oaid); }
    bool Alist() override { return true; }
    bool CanUseAndroidId() override { return true; }
    sdk::taptap::CustomUser ProvideCustomer() override { return {}; }

    std::weak_ptr<TzTapADNManager> taptap;

private:
    // Reports an empty identifier as absent rather than as an empty string.
    static std::optional<std::string> Optional(const std::string& value) {
        if (value.empty()) return std::nullopt;
        return value;
    }

    // Both are const, so the SDK's thread can read them without a lock.
    const std::string _imei;
    const std::string _oaid;
};

// Handles the load answers for one video. Only OnRewardVideoAdLoad leads on to showing it; the
// cached and error answers are just logged. The manager is held weakly, so a listener the SDK
// keeps does not prolong its life.
class TzTapADNManager::RewardVideoAdLoadListener : public sdk::taptap::IRewardVideoAdLoadListener {
public:
    explicit RewardVideoAdLoadListener(std::weak_ptr<TzTapADNManager> adapter)
        : taptap(std::move(adapter)) {}

    void OnError(int code, const std::string& message) override {
        ShowError(
            fmt::format("加载激励视频错误! 错误 code: {} message: {}", code, OrNull(message)));
    }

    void OnRewardVideoAdCached(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{}素材 Cached 完毕! ad != null: {} Thread On MainThread: {}",
                             AdType(ad), ad != nullptr, IsMainThread()));
    }

    void OnRewardVideoAdLoad(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{}素材 Load 完毕! ad != null: {} Thread On MainThread: {}",
                             AdType(ad), ad != nullptr, IsMainThread()));
        // Capturing the shared pointer keeps the ad alive until the posted step runs. Its address
        // therefore cannot be reused by a newer ad, which makes the pointer comparison reliable.
        PostToFrameThread(taptap, [ad](TzTapADNManager& adapter) {
            // A load overtaken by a newer request must not play the newer, unloaded video.
            if (!ad || adapter._tapRewardAd != ad) {
                ShowText("激励视频已被替换, 不再播放");
                return;
            }
            // Shows _tapRewardAd, which the check above has just proved to be this ad.
            adapter.PlayRewardVideoAd();
        });
    }

    std::weak_ptr<TzTapADNManager> taptap;
};

// Follows one showing of a video. PlayRewardVideoAd makes a new listener for every show, so
// _reported starts out false each time.
class TzTapADNManager::RewardVideoInteractionListener
    : public sdk::taptap::IRewardVideoInteractionListener {
public:
    explicit RewardVideoInteractionListener(std::weak_ptr<TzTapADNManager> adapter)
        : taptap(std::move(adapter)) {}

    void OnAdShow(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnAdShow", AdType(ad)));
        // Posted because the screens belong to the frame thread, while the SDK calls on its own.
        PostToFrameThread(taptap, [](TzTapADNManager&) {
            GameFacade::Instance().TzUIManager().HideUI(UIType::WaitUI);
        });
    }

    // Passes the verdict to TzSDKManager::HandleRewardFinished through the bus. The first answer
    // counts, verified or not. rewardName was set to the placement name in start_reward_load,
    // which is why the service can issue the reward under that name.
    void OnRewardVerify(const std::shared_ptr<TapRewardVideoAd>& ad, bool rewardVerify,
                        int rewardAmount, const std::string& rewardName, int code,
                        const std::string& msg) override {
        ShowText(fmt::format(
            "{} OnRewardVerify rewardVerify: {} rewardAmount: {} rewardName: {} code: {} msg: {}",
            AdType(ad), rewardVerify, rewardAmount, rewardName, code, msg));
        // One report per shown video, whatever the SDK repeats.
        if (_reported.exchange(true)) {
            ShowError("重复的激励回调, 已忽略");
            return;
        }
        // Order and types matter: the receiver reads item 0 as bool and item 1 as std::string, and
        // drops the message if either is missing.
        PostToFrameThread(taptap, [rewardVerify, rewardName](TzTapADNManager&) {
            EventManager::Instance().SendMessage(MessageType::HANDLE_REWARD_FINISHED,
                                                 {rewardVerify, rewardName});
        });
    }

    void OnAdClick(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnAdClick", AdType(ad)));
        ShowError("激励视频 点击");
    }
    void OnAdClose(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnAdClose", AdType(ad)));
    }
    void OnVideoComplete(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnVideoComplete", AdType(ad)));
    }
    void OnVideoError(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnVideoError", AdType(ad)));
    }
    void OnSkippedVideo(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnSkippedVideo", AdType(ad)));
    }
    void OnAdValidShow(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        ShowText(fmt::format("{} OnAdValidShow", AdType(ad)));
    }

    std::weak_ptr<TzTapADNManager> taptap;

private:
    // Atomic, so that of two callbacks arriving together exactly one sees false from exchange and
    // reports.
    std::atomic<bool> _reported{false};
};

// Handles the load answers for one banner: a loaded banner is shown at once if it is still the
// stored one, and disposed otherwise. An error is just logged.
class TzTapADNManager::BannerAdLoadListener : public sdk::taptap::IBannerAdLoadListener {
public:
    explicit BannerAdLoadListener(std::weak_ptr<TzTapADNManager> adapter)
        : taptap(std::move(adapter)) {}

    void OnError(int code, const std::string& message) override {
        ShowError(fmt::format("加载Banner错误! 错误 code: {} message: {}", code, OrNull(message)));
    }

    void OnBannerAdLoad(const std::shared_ptr<TapBannerAd>& ad) override {
        ShowText(fmt::format("{}广告 Loaded 完毕! ad != null: {} Thread On MainThread: {}",
                             AdType(ad), ad != nullptr, IsMainThread()));
        PostToFrameThread(taptap, [ad](TzTapADNManager& adapter) {
            if (!ad || adapter._tapBannerAd != ad) {
                // Its dialog has closed (or a newer banner replaced it): it never shows.
                if (ad) ad->Dispose();
                ShowText("Banner 已被清除, 不再展示");
                return;
            }
            TzTapADNManager* same = adapter.Service().TzTapADNManager();
            // Uses the position saved by the latest LoadBannerAd, since the load answer itself
            // carries none.
            same->PlayBannerAd(same->baseLine, same->offset);
        });
    }

    std::weak_ptr<TzTapADNManager> taptap;
};

// Treats a banner as shown at its first OnAdValidShow. The show, close and click callbacks are
// logged and change nothing.
class TzTapADNManager::BannerInteractionListener : public sdk::taptap::IBannerInteractionListener {
public:
    explicit BannerInteractionListener(std::weak_ptr<TzTapADNManager> adapter)
        : taptap(std::move(adapter)) {}

    void OnAdValidShow(const std::shared_ptr<TapBannerAd>& ad) override {
        ShowText(fmt::format("{}视频 OnAdValidShow", AdType(ad)));
        // Set before posting, so repeated callbacks do not queue further messages.
        if (_reported.exchange(true)) return;
        PostToFrameThread(taptap, [ad](TzTapADNManager& adapter) {
            // A banner cleared or replaced before this step runs sends no message, so the
            // service's banner counter stays where it is.
            if (adapter._tapBannerAd != ad) return;
            EventManager::Instance().SendMessage(MessageType::HANDLE_BANNER_FINISHED, {true});
        });
    }
    void OnAdShow(const std::shared_ptr<TapBannerAd>& ad) override {
        ShowText(fmt::format("{}视频 OnAdShow", AdType(ad)));
    }
    void OnAdClose(const std::shared_ptr<TapBannerAd>& ad) override {
        ShowText(fmt::format("{}视频 OnAdClose", AdType(ad)));
    }
    void OnAdClick(const std::shared_ptr<TapBannerAd>& ad) override {
        ShowText(fmt::format("{}视频 OnAdClick", AdType(ad)));
    }
    void OnDownloadClick(const std::shared_ptr<TapBannerAd>& ad) override {
        ShowText(fmt::format("{}视频 OnDownloadClick", AdType(ad)));
    }

    std::weak_ptr<TzTapADNManager> taptap;

private:
    std::atomic<bool> _reported{false};
};

// Logs how an upload of user actions ended; no other code is told.
class TzTapADNManager::CustomUserAction : public sdk::taptap::IUserActionCallback {
public:
    explicit CustomUserAction(std::weak_ptr<TzTapADNManager> adapter)
        : taptap(std::move(adapter)) {}

    void OnSuccess() override { ShowText("上报成功"); }
    void OnError(int code, const std::string& message) override {
        ShowText(fmt::format("上报失败 code: {} message: {}", code, message));
    }

    std::weak_ptr<TzTapADNManager> taptap;
};

TzTapADNManager::TzTapADNManager(TzSDKManager& service) : _service(service) {}

// Called by the service and again by load_when_ready if the SDK is not ready. Each call takes the
// calling thread as the main one and builds a new controller from the identifiers the service
// holds at that moment.
void TzTapADNManager::Init() {
    mainThreadId = std::this_thread::get_id();
    const AdAccounts& accounts = AdPositionID::Accounts();
    sdk::taptap::TapAdConfig config;
    config.mediaId = accounts.TAPTAP_MEDIA_ID;
    config.mediaName = accounts.TAPTAP_MEDIA_NAME;
    config.mediaKey = accounts.TAPTAP_MEDIA_KEY;
    config.mediaVersion = "1";
    config.channel = "taptap";
    config.clientId = accounts.TAPTAP_CLIENT_ID;
    config.enableDebugLog = false;
    config.shakeEnabled = true;
    auto controller = std::make_shared<FormalCustomControllerWrapper>(weak_from_this(),
                                                                      _service.imei, _service.oaid);
    // Returning from this call does not mean the SDK is ready; IsSdkInited tells that, and
    // load_when_ready polls it.
    TapAd().Init(config, std::move(controller));
    ShowText("初始化完毕");
}

void TzTapADNManager::LoadRewardVideoAd(const std::string& space) {
    // The lambda copies `space`, because the routine can go on waiting after the caller's string
    // is gone.
    CoroutineRunner::Instance()->StartRoutine(load_when_ready(
        weak_from_this(), [space](TzTapADNManager& self) { self.start_reward_load(space); }));
}

// Runs from load_when_ready once the SDK is ready. It replaces the held video, so at most one is
// stored, and a late answer for the old one fails the pointer check in its load listener.
void TzTapADNManager::start_reward_load(const std::string& space) {
    if (_tapRewardAd) {
        _tapRewardAd->Dispose();
        _tapRewardAd = nullptr;
    }
    // The placement name is used twice: to look up the position id, and as the reward name that
    // comes back in OnRewardVerify.
    const auto request = sdk::taptap::AdRequest::Builder()
                             .SpaceId(AdPositionID::TapTapGetPositionId(space))
                             .RewardName(space)
                             .RewardAmount(RewardAmount)
                             .UserId(_service.userid)
                             .Build();
    // Stored before Load, because the load answer is compared with this member.
    _tapRewardAd = TapAd().CreateRewardVideoAd(request);
    // Attached before Load, so an early answer finds its listener.
    _tapRewardAd->SetLoadListener(std::make_shared<RewardVideoAdLoadListener>(weak_from_this()));
    _tapRewardAd->Load();
}

// Runs on the frame thread after a successful load. With the SDK not ready or no video held, it
// logs and returns without showing anything.
void TzTapADNManager::PlayRewardVideoAd() {
    if (!IsSdkInited()) {
        ShowText("TapAd 需要先初始化!");
        return;
    }
    if (!_tapRewardAd) {
        ShowError("未加载好视频,无法播放!");
        return;
    }
    _tapRewardAd->SetInteractionListener(
        std::make_shared<RewardVideoInteractionListener>(weak_from_this()));
    _tapRewardAd->Show();
}

void TzTapADNManager::LoadBannerAd(const std::string& space, int32_t baseLine, int32_t offset) {
    // Stored before the load starts: the load callback shows the banner with them.
    this->baseLine = baseLine;
    this->offset = offset;
    // The number is taken now, not when the routine gets to run. If request 3 is waiting and
    // DisposeBannerAd moves the counter to 4, start_banner_load finds 3 != 4 and gives up; a newer
    // LoadBannerAd overtakes it the same way.
    const uint64_t request = ++_bannerRequest;
    CoroutineRunner::Instance()->StartRoutine(load_when_ready(
        weak_from_this(),
        [space, request](TzTapADNManager& self) { self.start_banner_load(space, request); }));
}

void TzTapADNManager::start_banner_load(const std::string& space, uint64_t request) {
    // Checked before the held banner is touched, so a cancelled request does not remove a newer
    // one.
    if (request != _bannerRequest) {
        ShowText("Banner 请求已取消");
        return;
    }
    if (_tapBannerAd) {
        _tapBannerAd->Dispose();
        _tapBannerAd = nullptr;
    }
    const auto adRequest = sdk::taptap::AdRequest::Builder()
                               .SpaceId(AdPositionID::TapTapGetPositionId(space))
                               .UserId(_service.userid)
                               .Build();
    // Same order as for the video: store the ad, attach the listener, then load, since the answer
    // may come on another thread.
    _tapBannerAd = TapAd().CreateBannerAd(adRequest);
    _tapBannerAd->SetLoadListener(std::make_shared<BannerAdLoadListener>(weak_from_this()));
    _tapBannerAd->Load();
}

// Shows the stored banner at the given position. The parameters hide the members of the same name,
// so this body uses only what the caller passed.
void TzTapADNManager::PlayBannerAd(int32_t baseLine, int32_t offset) {
    if (!IsSdkInited()) {
        ShowText("TapAd 需要先初始化!");
        return;
    }
    if (!_tapBannerAd) {
        ShowError("未加载好视频,无法播放!");
        return;
    }
    if (baseLine != 0 && baseLine != 1) ShowError("Banner Baseline 只能设置成 0 或者 1");
    // Position and listener are set before Show, so they are in place when the first callbacks
    // come.
    _tapBannerAd->SetBaseLine(baseLine);
    _tapBannerAd->SetOffset(offset);
    _tapBannerAd->SetInteractionListener(
        std::make_shared<BannerInteractionListener>(weak_from_this()));
    _tapBannerAd->Show();
}

void TzTapADNManager::DisposeBannerAd() {
    // Cancels a load still waiting for the SDK, even when the SDK never started.
    ++_bannerRequest;
    if (!IsSdkInited()) {
        ShowText("TapAd 需要先初始化!");
        return;
    }
    if (!_tapBannerAd) {
        ShowError("未播放广告，无法清除!");
        return;
    }
    _tapBannerAd->Dispose();
    // Forgetting the banner also stops its posted steps: the load answer and the valid-show report
    // both compare against this member.
    _tapBannerAd = nullptr;
}

void TzTapADNManager::RequestPermission() {
    if (!IsSdkInited()) {
        ShowText("TapAd 需要先初始化!");
        return;
    }
    TapAd().RequestPermissionIfNecessary();
    ShowText("请求权限");
}

// Uploads three actions that share one timestamp in milliseconds. Types 0, 1 and 2 get the amounts
// 0, 1000 and 2000, and only type 1 has winStatus true, as 1 % 2 is 1.
void TzTapADNManager::OnClickUserActionButton() {
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::vector<sdk::taptap::UserAction> actions;
    for (int32_t type = 0; type < 3; ++type) {
        actions.push_back({.actionType = type,
                           .actionTime = now,
                           .amount = static_cast<int64_t>(type) * 1000,
                           .winStatus = type % 2 == 1});
    }
    TapAd().UploadUserActions(std::move(actions),
                              std::make_shared<CustomUserAction>(weak_from_this()));
}

void TzTapADNManager::ShowText(std::string_view content) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own buffer. Listeners log from the SDK's thread, where the static buffer
    // of plain localtime could be overwritten.
    localtime_r(&now, &local);
    engine::Log::Info("{}{} | Time: {:%Y/%m/%d %H:%M}", Tag, content, local);
}

void TzTapADNManager::ShowError(std::string_view text) {
    engine::Log::Error("{}{}", AdTag, text);
}

// Compares with the thread that last ran Init. The stored id is atomic because listeners ask from
// the SDK's thread.
bool TzTapADNManager::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId.load();
}

bool TzTapADNManager::IsSdkInited() {
    return TapAd().IsInited();
}

// Runs `load` once the SDK is ready, or drops it at the deadline. The weak pointer is taken by
// value, so the coroutine owns its copy across the waits, and the manager may be destroyed
// meanwhile.
engine::Routine TzTapADNManager::load_when_ready(std::weak_ptr<TzTapADNManager> weak, Load load) {
    if (!IsSdkInited()) {
        ShowText("TapAd 没有初始化!将自动初始化");
        // The strong pointer lasts only for this statement, so the wait below does not keep the
        // manager alive.
        if (const auto self = weak.lock()) self->Init();
        // Fixed once, before the loop: a wait of 10 seconds begun at 42.0 ends at the first frame
        // at or past 52.0.
        const double deadline = engine::Time::unscaledTime() + SdkWaitSeconds;
        // Readiness is tested before the deadline, so an SDK that becomes ready in a late frame
        // still gets its load.
        while (!IsSdkInited()) {
            if (engine::Time::unscaledTime() >= deadline) {
                ShowError(
                    fmt::format("TapAd 初始化超时 ({} 秒), 本次广告请求取消", SdkWaitSeconds));
                co_return;
            }
            // Gives control back, so the SDK is polled once a frame and the game keeps running.
            co_await engine::NextFrame{};
        }
        ShowText("TapAd 初始化完毕");
    }
    // Locks again because the manager may have gone during the wait, in which case the request
    // ends here. The strong pointer then holds it until `load` returns.
    if (const auto self = weak.lock()) load(*self);
}

}  // namespace Tezmo

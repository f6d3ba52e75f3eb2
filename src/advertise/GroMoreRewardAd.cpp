/*
 * Runs a rewarded video from request to reward. LoadReward starts a numbered request; its listener
 * stores the video when it loads and asks the manager to show it once it is cached. ShowReward
 * attaches the listeners and starts playback, after which RewardAdInteractionListener reports the
 * reward and disposes the video. The close and the reward may come in either order, so two atomic
 * flags decide which callback does the disposal. The manager's rewardAd and rewardRequest are the
 * shared state, and the callbacks reach them only through work posted to the frame thread.
 */
#include "advertise/GroMoreRewardAd.h"

#include <fmt/format.h>

#include "advertise/AdLogMask.h"
#include "advertise/AdPositionID.h"
#include "advertise/GroMoreAppDownloadListener.h"
#include "advertise/GroMoreLogUtils.h"
#include "advertise/GroMoreTTAdInteractionListener.h"
#include "advertise/PostToFrameThread.h"
#include "common/MessageType.h"
#include "manager/GameFacade.h"
#include "manager/TzGroMoreManager.h"
#include "manager/TzSDKManager.h"
#include "sdk/sim/AdRuntime.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

using sdk::mediation::RewardVideoAd;

// Evaluated inside the callback, before anything is posted, so the line tells which thread the SDK
// called on.
std::string OnMain(std::string_view text) {
    return fmt::format("{} on main thread: {}", text, TzGroMoreManager::IsMainThread());
}

}  // namespace

// --- RewardVideoAdListener -----------------------------------------------------------------

GroMoreRewardAd::RewardVideoAdListener::RewardVideoAdListener(
    std::weak_ptr<TzGroMoreManager> manager, uint64_t request)
    : groMore(std::move(manager)), _request(request) {}

void GroMoreRewardAd::RewardVideoAdListener::OnError(int code, const std::string& message) {
    TzGroMoreManager::LogError(fmt::format("OnRewardError:{} on main thread:{}", message,
                                           TzGroMoreManager::IsMainThread()));
}

void GroMoreRewardAd::RewardVideoAdListener::OnRewardVideoAdLoad(
    const std::shared_ptr<RewardVideoAd>& ad) {
    TzGroMoreManager::Log(OnMain("OnRewardVideoAdLoad"));
    // The strong reference in the lambda keeps the video alive until the frame thread stores or
    // disposes it.
    PostToFrameThread(groMore, [ad, request = _request](TzGroMoreManager& manager) {
        if (request != manager.rewardRequest) {
            // A newer request replaced this one while it loaded.
            if (ad) ad->Dispose();
            return;
        }
        // A null video is stored as it is, which leaves the manager without one; ShowReward then
        // logs and returns.
        manager.rewardAd = ad;
    });
}

void GroMoreRewardAd::RewardVideoAdListener::OnRewardVideoCached() {
    TzGroMoreManager::Log(OnMain("OnRewardVideoCached"));
    PostToFrameThread(groMore, [request = _request](TzGroMoreManager& manager) {
        // A cached notice for an older request must not start the video of a newer one, which may
        // still be loading.
        if (request != manager.rewardRequest) return;
        manager.ShowMediationRewardAd();
    });
}

// This overload just logs. Showing is left to the one without arguments, so an SDK that calls both
// does not start the video twice.
void GroMoreRewardAd::RewardVideoAdListener::OnRewardVideoCached(
    const std::shared_ptr<RewardVideoAd>&) {
    TzGroMoreManager::Log(OnMain("OnRewardVideoCached RewardVideoAd ad"));
}

// --- RewardAdInteractionListener -----------------------------------------------------------

GroMoreRewardAd::RewardAdInteractionListener::RewardAdInteractionListener(
    std::weak_ptr<TzGroMoreManager> manager, std::weak_ptr<RewardVideoAd> ad)
    : groMore(std::move(manager)), _ad(std::move(ad)) {}

void GroMoreRewardAd::RewardAdInteractionListener::OnAdShow() {
    TzGroMoreManager::Log(OnMain("rewardVideoAd show"));
    // The manager's video is read when the work runs. If it is gone by then, LogMediationInfo
    // returns early and the wait view is still hidden.
    PostToFrameThread(groMore, [](TzGroMoreManager& manager) {
        GroMoreRewardAd::LogMediationInfo(manager);
        GameFacade::Instance().TzUIManager().HideUI(UIType::WaitUI);
    });
}

void GroMoreRewardAd::RewardAdInteractionListener::OnRewardArrived(
    bool isRewardValid, int rewardType, const std::map<std::string, std::string>& extraInfo) {
    // extraInfo carries the user id and the transaction id: only ever logged redacted.
    TzGroMoreManager::LogDebug(fmt::format("OnRewardArrived verify:{} rewardType:{} extraInfo: {}",
                                           isRewardValid, rewardType,
                                           OnMain(AdLogMask::Redact(extraInfo))));
    // The atomic exchange lets the first arrival pass and turns away later ones, so one shown
    // video cannot send its reward message twice.
    if (_reported.exchange(true)) {
        TzGroMoreManager::LogError("OnRewardArrived again for the same video; ignored");
        return;
    }
    const auto name = extraInfo.find("rewardName");
    if (name == extraInfo.end()) {
        TzGroMoreManager::LogError("OnRewardArrived without a reward name; nothing reported");
        return;
    }
    // The name is copied into the lambda because extraInfo is a reference that may not outlive
    // this callback. An arrival with isRewardValid false is sent as well, so receivers must check
    // the first value before granting anything.
    PostToFrameThread(groMore, [isRewardValid, rewardName = name->second](TzGroMoreManager&) {
        EventManager::Instance().SendMessage(MessageType::HANDLE_REWARD_FINISHED,
                                             {isRewardValid, rewardName});
    });
    // A reward that came after the close: the video waited for it, and is done now.
    if (_closed) dispose_later();
}

void GroMoreRewardAd::RewardAdInteractionListener::OnAdClose() {
    TzGroMoreManager::Log(OnMain("rewardVideoAd close"));
    // The flag is set before _reported is read, while OnRewardArrived sets _reported before it
    // reads _closed. If the two callbacks overlap on different threads, at least one sees both
    // flags set, so the disposal is not missed. Swapping either pair would lose that guarantee.
    _closed = true;
    // The network may verify the reward after the video has closed; disposing now would
    // drop it. Such a video is disposed when its reward arrives, or by the next load.
    if (!_reported) return;
    dispose_later();
}

void GroMoreRewardAd::RewardAdInteractionListener::dispose_later() {
    PostToFrameThread(groMore, [ad = _ad](TzGroMoreManager& manager) {
        // The close and the reward may both request disposal; the first to run clears the pointer
        // and the second stops here. The same test spares a video that a newer load has put in
        // place.
        if (!manager.rewardAd || manager.rewardAd != ad.lock()) return;
        manager.rewardAd->Dispose();
        manager.rewardAd = nullptr;
    });
}

void GroMoreRewardAd::RewardAdInteractionListener::OnAdVideoBarClick() {
    TzGroMoreManager::Log(OnMain("rewardVideoAd bar click"));
}

void GroMoreRewardAd::RewardAdInteractionListener::OnVideoSkip() {
    TzGroMoreManager::Log(OnMain("rewardVideoAd skip"));
}

void GroMoreRewardAd::RewardAdInteractionListener::OnVideoComplete() {
    TzGroMoreManager::Log(OnMain("rewardVideoAd complete"));
}

void GroMoreRewardAd::RewardAdInteractionListener::OnVideoError() {
    TzGroMoreManager::LogError(OnMain("rewardVideoAd error"));
}

// --- RewardAgainAdInteractionListener ------------------------------------------------------

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnAdShow() {
    TzGroMoreManager::Log(OnMain("again rewardVideoAd show"));
}

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnAdVideoBarClick() {
    TzGroMoreManager::Log(OnMain("again rewardVideoAd bar click"));
}

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnAdClose() {
    TzGroMoreManager::Log("OnAdClose");
}

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnVideoComplete() {
    TzGroMoreManager::Log(OnMain("again rewardVideoAd complete"));
}

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnVideoError() {
    TzGroMoreManager::LogError(OnMain("again rewardVideoAd error"));
}

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnVideoSkip() {
    TzGroMoreManager::Log(OnMain("again rewardVideoAd skip"));
}

void GroMoreRewardAd::RewardAgainAdInteractionListener::OnRewardArrived(
    bool isRewardValid, int rewardType, const std::map<std::string, std::string>& extraInfo) {
    // No message is sent and no flag is kept, so repeated arrivals merely add log lines.
    TzGroMoreManager::LogDebug(
        fmt::format("again OnRewardArrived verify:{} rewardType:{} extraInfo: {}", isRewardValid,
                    rewardType, OnMain(AdLogMask::Redact(extraInfo))));
}

// --- RewardAdPlayAgainController -----------------------------------------------------------

void GroMoreRewardAd::RewardAdPlayAgainController::GetPlayAgainCondition(int nextPlayAgainCount,
                                                                         const Callback& callback) {
    TzGroMoreManager::Log("Reward GetPlayAgainCondition");
    // The count is stored in a static member, so it is shared by all managers, and it is kept even
    // when there is no callback to answer.
    TzGroMoreManager::MNextPlayAgainCount = nextPlayAgainCount;
    if (!callback) return;
    // The replay is always allowed. The amount is the count as text with a unit, so a count of 2
    // offers "2个".
    callback({.allowed = true,
              .rewardName = "金币",
              .rewardAmount = std::to_string(nextPlayAgainCount) + "个"});
}

// --- GroMoreRewardAd -------------------------------------------------------------------------

void GroMoreRewardAd::LoadReward(TzGroMoreManager& manager, const std::string& space) {
    // Also covers a video that closed without its reward arriving, which OnAdClose leaves in
    // place.
    if (manager.rewardAd) {
        manager.rewardAd->Dispose();
        manager.rewardAd = nullptr;
    }
    // With the counter at 4 this load becomes request 5; a late answer to 4 then fails the
    // comparison in the listener and its video is disposed.
    const uint64_t request = ++manager.rewardRequest;
    // The space name serves twice: it is looked up to find the position id and is also passed
    // unchanged as the reward name.
    const auto slot = sdk::mediation::AdSlot::Builder()
                          .SetCodeId(AdPositionID::GroMoreGetPositionId(space))
                          .SetUserID(manager.Service().userid)
                          .SetOrientation(sdk::mediation::AdOrientation::Vertical)
                          .SetRewardName(space)
                          .SetRewardAmount(RewardAmount)
                          .SetMediationAdSlot({})
                          .Build();
    // The listener takes the number drawn above and a weak manager, so an unanswered load does not
    // keep the manager alive.
    auto loader = sdk::sim::AdRuntime::Instance().Mediation().CreateAdLoader();
    loader->LoadRewardVideoAd(
        slot, std::make_shared<RewardVideoAdListener>(manager.weak_from_this(), request));
}

void GroMoreRewardAd::ShowReward(TzGroMoreManager& manager) {
    if (!manager.rewardAd) {
        TzGroMoreManager::LogError("请先加载广告");
        return;
    }
    const auto weak = manager.weak_from_this();
    auto& ad = *manager.rewardAd;
    // A new listener per call starts with both flags false. It holds the video weakly, as the
    // video is given the listener and a strong pointer back could keep both alive.
    ad.SetRewardAdInteractionListener(
        std::make_shared<RewardAdInteractionListener>(weak, manager.rewardAd));
    // Replays get their own listener, so their callbacks cannot touch the flags or trigger the
    // disposal of the first video.
    ad.SetAgainRewardAdInteractionListener(
        std::make_shared<RewardAgainAdInteractionListener>(weak));
    ad.SetDownloadListener(std::make_shared<GroMoreAppDownloadListener>());
    ad.SetAdInteractionListener(std::make_shared<GroMoreTTAdInteractionListener>());
    ad.SetRewardPlayAgainController(std::make_shared<RewardAdPlayAgainController>(weak));
    // Comes last, so the listeners and the replay controller are in place before playback can call
    // them.
    ad.ShowRewardVideoAd();
}

void GroMoreRewardAd::LogMediationInfo(TzGroMoreManager& manager) {
    if (!manager.rewardAd) return;
    GroMoreLogUtils::LogMediationManager(manager.rewardAd->GetMediationManager());
}

}  // namespace Tezmo

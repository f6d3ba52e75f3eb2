/*
 * Loads one express banner at a time for the manager, shows it and tears it down.
 * LoadExpressBannerAd drops the old banner, takes a new request number and starts a load;
 * OnBannerAdLoad stores the answer if that number is still current and asks the manager to show
 * it. ShowExpressBannerAd then attaches the listeners to the stored banner before displaying it.
 * The listeners share state with this class through the manager's mExpressBannerAd and
 * bannerRequest, which they touch only in work posted to the frame thread. Since that work runs
 * later, it first checks that its banner or request is still the current one.
 */
#include "advertise/GroMoreExpressBannerAd.h"

#include <fmt/format.h>

#include "advertise/AdPositionID.h"
#include "advertise/GroMoreAppDownloadListener.h"
#include "advertise/GroMoreLogUtils.h"
#include "advertise/GroMoreTTAdInteractionListener.h"
#include "advertise/PostToFrameThread.h"
#include "common/MessageType.h"
#include "manager/TzGroMoreManager.h"
#include "manager/TzSDKManager.h"
#include "sdk/sim/AdRuntime.h"
#include "third/EventManager.h"

namespace Tezmo {

namespace {

using sdk::mediation::ExpressBannerAd;

// True when `ad` is still the manager's banner.
bool IsCurrent(const TzGroMoreManager& manager, const std::weak_ptr<ExpressBannerAd>& ad) {
    // The first test matters when both sides are empty: an expired weak pointer locks to null, and
    // null would otherwise equal an empty mExpressBannerAd. A true result therefore also means
    // that mExpressBannerAd can be dereferenced.
    return manager.mExpressBannerAd && manager.mExpressBannerAd == ad.lock();
}

}  // namespace

// --- ExpressBannerAdListener -----------------------------------------------------------------

GroMoreExpressBannerAd::ExpressBannerAdListener::ExpressBannerAdListener(
    std::weak_ptr<TzGroMoreManager> manager, uint64_t request)
    : groMore(std::move(manager)), _request(request) {}

void GroMoreExpressBannerAd::ExpressBannerAdListener::OnError(int, const std::string& message) {
    TzGroMoreManager::Log(fmt::format("onExpressAdError: {}", message));
}

void GroMoreExpressBannerAd::ExpressBannerAdListener::OnBannerAdLoad(
    const std::shared_ptr<ExpressBannerAd>& ad) {
    TzGroMoreManager::Log("OnExpressBannerAdLoad");
    // The lambda holds a strong reference, so the loaded banner stays alive until the frame thread
    // picks it up. The request number is copied, which frees the work from depending on this
    // listener's lifetime.
    PostToFrameThread(groMore, [ad, request = _request](TzGroMoreManager& manager) {
        if (!ad) return;
        // With bannerRequest at 5, an answer to request 4 is disposed here and never reaches
        // mExpressBannerAd, so a slow load cannot replace a newer one.
        if (request != manager.bannerRequest) {
            // Its dialog has closed (or a newer banner was asked for): it never shows.
            ad->Dispose();
            TzGroMoreManager::Log("express banner arrived after it was disposed; dropped");
            return;
        }
        // The banner has to be stored before the show call, because ShowExpressBannerAd takes it
        // from the manager and gives up when there is none.
        manager.mExpressBannerAd = ad;
        manager.ShowMediationBannerAd();
    });
}

// --- ExpressBannerInteractionListener --------------------------------------------------------

GroMoreExpressBannerAd::ExpressBannerInteractionListener::ExpressBannerInteractionListener(
    std::weak_ptr<TzGroMoreManager> manager, std::weak_ptr<ExpressBannerAd> ad)
    : groMore(std::move(manager)), _ad(std::move(ad)) {}

void GroMoreExpressBannerAd::ExpressBannerInteractionListener::OnAdShow() {
    TzGroMoreManager::Log("OnAdShow");
    // Every carousel turn shows again; the banner counts once.
    if (_reported.exchange(true)) return;
    PostToFrameThread(groMore, [ad = _ad](TzGroMoreManager& manager) {
        // The banner may have been disposed or replaced between the callback and this frame; in
        // that case no finished message is sent for it.
        if (!IsCurrent(manager, ad)) return;
        GroMoreExpressBannerAd::LogMediationInfo(manager);
        EventManager::Instance().SendMessage(MessageType::HANDLE_BANNER_FINISHED, {true});
    });
}

void GroMoreExpressBannerAd::ExpressBannerInteractionListener::OnAdClicked() {
    TzGroMoreManager::Log("OnAdClicked");
    PostToFrameThread(groMore, [ad = _ad](TzGroMoreManager& manager) {
        // The check also guards the dereference, since a dislike or a new load may have cleared
        // the pointer after the click.
        if (IsCurrent(manager, ad)) manager.mExpressBannerAd->UploadDislikeEvent(DislikeReason);
    });
}

void GroMoreExpressBannerAd::ExpressBannerInteractionListener::OnAdViewRenderError(
    int, const std::string&) {
    TzGroMoreManager::Log("express banner OnAdViewRenderError");
}

void GroMoreExpressBannerAd::ExpressBannerInteractionListener::OnAdViewRenderSucc(float, float) {
    TzGroMoreManager::Log("express banner OnAdViewRenderSucc");
}

void GroMoreExpressBannerAd::ExpressBannerInteractionListener::OnAdClose() {
    TzGroMoreManager::Log("OnAdClose");
}

void GroMoreExpressBannerAd::ExpressBannerInteractionListener::onAdRemoved() {
    TzGroMoreManager::Log("onAdRemoved");
}

// --- ExpressAdDislikeCallback ----------------------------------------------------------------

GroMoreExpressBannerAd::ExpressAdDislikeCallback::ExpressAdDislikeCallback(
    std::weak_ptr<TzGroMoreManager> manager, std::weak_ptr<ExpressBannerAd> ad)
    : groMore(std::move(manager)), _ad(std::move(ad)) {}

void GroMoreExpressBannerAd::ExpressAdDislikeCallback::OnSelected(int, const std::string& value,
                                                                  bool) {
    TzGroMoreManager::LogError(fmt::format("express banner dislike OnSelected:{}", value));
    // Disposal waits for the frame thread, where the banner can be compared with the current one.
    // If a second selection is posted, it finds the pointer cleared and does nothing, so the
    // banner is not disposed twice.
    PostToFrameThread(groMore, [ad = _ad](TzGroMoreManager& manager) {
        if (!IsCurrent(manager, ad)) return;
        manager.mExpressBannerAd->Dispose();
        manager.mExpressBannerAd = nullptr;
    });
}

void GroMoreExpressBannerAd::ExpressAdDislikeCallback::OnCancel() {
    TzGroMoreManager::LogError("express banner dislike OnCancel");
}

void GroMoreExpressBannerAd::ExpressAdDislikeCallback::OnShow() {
    TzGroMoreManager::LogError("express banner dislike OnShow");
}

// --- GroMoreExpressBannerAd ------------------------------------------------------------------

GroMoreExpressBannerAd::Size GroMoreExpressBannerAd::BannerSize(int screenWidthPx,
                                                                float densityDpi) {
    // Substituting 160 avoids a division by zero and makes one pixel equal one unit, as on a
    // screen of density 160.
    const float density = densityDpi > 0.0f ? densityDpi : 160.0f;
    Size size;
    // Both casts to int drop the fraction, and the height is derived from the already truncated
    // width. For 1080 pixels at density 420 the width is 411.4, cut to 411; the height is 411 /
    // 500 * 150 = 123.3, cut to 123; and dpi is 2.625.
    size.width = static_cast<int>(static_cast<float>(screenWidthPx) / density * 160.0f);
    size.height = static_cast<int>(static_cast<float>(size.width) / 500.0f * 150.0f);
    size.dpi = density / 160.0f;
    return size;
}

void GroMoreExpressBannerAd::LoadExpressBannerAd(TzGroMoreManager& manager,
                                                 const std::string& space) {
    // The old banner goes first, even though the new load may fail, so after a failed load there
    // is no banner to show.
    if (manager.mExpressBannerAd) {
        manager.mExpressBannerAd->Dispose();
        manager.mExpressBannerAd = nullptr;
    }
    // Raising the counter makes loads still in flight stale: their listeners carry lower numbers
    // and OnBannerAdLoad drops their banners.
    const uint64_t request = ++manager.bannerRequest;
    auto& runtime = sdk::sim::AdRuntime::Instance();
    const Size size = BannerSize(runtime.Stage().ScreenWidth(), runtime.Stage().DensityDpi());
    TzGroMoreManager::Log(
        fmt::format("express banner w: {}, h: {}, dpi: {}", size.width, size.height, size.dpi));
    sdk::mediation::MediationAdSlot mediation;
    mediation.bidNotify = true;
    mediation.scenarioId = ScenarioId;
    mediation.wxAppId = MiniProgramAppId;
    mediation.allowShowCloseBtn = true;
    mediation.muted = true;
    mediation.volume = 0.7f;
    const auto slot = sdk::mediation::AdSlot::Builder()
                          .SetCodeId(AdPositionID::GroMoreGetPositionId(space))
                          .SetSlideIntervalTime(SlideIntervalSeconds)
                          .SetExpressViewAcceptedSize(static_cast<float>(size.width),
                                                      static_cast<float>(size.height))
                          .SetMediationAdSlot(mediation)
                          .Build();
    // The listener gets a weak reference, so a pending load does not keep the manager alive.
    // weak_from_this needs a manager owned by a shared_ptr; otherwise the reference is empty and
    // PostToFrameThread drops the work.
    runtime.Mediation().CreateAdLoader()->LoadExpressBannerAd(
        slot, std::make_shared<ExpressBannerAdListener>(manager.weak_from_this(), request));
}

void GroMoreExpressBannerAd::ShowExpressBannerAd(TzGroMoreManager& manager) {
    if (!manager.mExpressBannerAd) {
        TzGroMoreManager::LogError("请先加载广告");
        return;
    }
    const auto weak = manager.weak_from_this();
    // The listeners below are handed to the banner itself, so a strong pointer back to it could
    // form a cycle that keeps both alive.
    const std::weak_ptr<ExpressBannerAd> ad = manager.mExpressBannerAd;
    ExpressBannerAd& banner = *manager.mExpressBannerAd;
    banner.SetSlideIntervalTime(CarouselIntervalMs);
    // Listeners are attached before ShowExpressAd so that callbacks raised by the display already
    // have a receiver.
    banner.SetExpressInteractionListener(
        std::make_shared<ExpressBannerInteractionListener>(weak, ad));
    banner.SetDislikeCallback(std::make_shared<ExpressAdDislikeCallback>(weak, ad));
    banner.SetDownloadListener(std::make_shared<GroMoreAppDownloadListener>());
    banner.SetAdInteractionListener(std::make_shared<GroMoreTTAdInteractionListener>());
    banner.ShowExpressAd(0, 0);
}

void GroMoreExpressBannerAd::LogMediationInfo(TzGroMoreManager& manager) {
    // OnAdShow calls this after its own check, but the method is public and can also be reached
    // with no banner loaded.
    if (!manager.mExpressBannerAd) return;
    GroMoreLogUtils::LogMediationManager(manager.mExpressBannerAd->GetMediationManager());
}

}  // namespace Tezmo

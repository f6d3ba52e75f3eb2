/*
 * Declares a class of static functions that keep no state of their own: the current banner and the
 * request counter live in the manager passed to them. The nested listeners carry what must survive
 * until a callback, namely a weak manager plus either the request number or a weak banner. A load
 * listener is tied to a request because no banner exists yet, while the other two are tied to the
 * banner they were attached to.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/mediation/ExpressBannerAd.h"
#include "sdk/mediation/IDislikeInteractionCallback.h"
#include "sdk/mediation/IExpressBannerAdListener.h"
#include "sdk/mediation/IExpressBannerInteractionListener.h"

namespace Tezmo {

// A forward declaration is enough here, as the header uses the manager only by reference and as a
// weak_ptr argument.
class TzGroMoreManager;

// Express banners of the mediation network: sized from the screen, shown at (0, 0) once
// loaded, reported on their first display, disposed when disliked.
class GroMoreExpressBannerAd {
public:
    // The banner size in density-independent units (a 10:3 strip across the screen).
    struct Size {
        int width = 0;
        int height = 0;
        float dpi = 1.0f;  // density / 160
    };

    class ExpressBannerAdListener : public sdk::mediation::IExpressBannerAdListener {
    public:
        ExpressBannerAdListener(std::weak_ptr<TzGroMoreManager> manager, uint64_t request);
        void OnError(int code, const std::string& message) override;
        void OnBannerAdLoad(const std::shared_ptr<sdk::mediation::ExpressBannerAd>& ad) override;

        std::weak_ptr<TzGroMoreManager> groMore;

    private:
        // Fixed at construction and compared with the manager's bannerRequest when the banner
        // arrives; a mismatch means the load was superseded.
        const uint64_t _request;
    };

    class ExpressBannerInteractionListener
        : public sdk::mediation::IExpressBannerInteractionListener {
    public:
        ExpressBannerInteractionListener(std::weak_ptr<TzGroMoreManager> manager,
                                         std::weak_ptr<sdk::mediation::ExpressBannerAd> ad);
        void OnAdShow() override;
        void OnAdClicked() override;
        void OnAdViewRenderError(int code, const std::string& message) override;
        void OnAdViewRenderSucc(float width, float height) override;
        void OnAdClose() override;
        void onAdRemoved() override;

        std::weak_ptr<TzGroMoreManager> groMore;

    private:
        // Used to recognise the banner, not to keep it alive; once the banner is destroyed it
        // locks to null and the posted work does nothing.
        const std::weak_ptr<sdk::mediation::ExpressBannerAd> _ad;
        // Atomic because callbacks may come on the SDK's own threads. It goes from false to true
        // and is never reset.
        std::atomic<bool> _reported{false};
    };

    class ExpressAdDislikeCallback : public sdk::mediation::IDislikeInteractionCallback {
    public:
        ExpressAdDislikeCallback(std::weak_ptr<TzGroMoreManager> manager,
                                 std::weak_ptr<sdk::mediation::ExpressBannerAd> ad);
        void OnSelected(int position, const std::string& value, bool enforce) override;
        void OnCancel() override;
        void OnShow() override;

        std::weak_ptr<TzGroMoreManager> groMore;

    private:
        const std::weak_ptr<sdk::mediation::ExpressBannerAd> _ad;
    };

    static void LoadExpressBannerAd(TzGroMoreManager& manager, const std::string& space);
    static void ShowExpressBannerAd(TzGroMoreManager& manager);
    static void LogMediationInfo(TzGroMoreManager& manager);
    // Computed in floating point; a density of 0 or less counts as 160.
    static Size BannerSize(int screenWidthPx, float densityDpi);

    static constexpr int SlideIntervalSeconds = 30;
    // The same 30 seconds as above, in milliseconds: the slot builder receives the first constant
    // and the loaded banner receives this one, so change them together.
    static constexpr int CarouselIntervalMs = 30000;
    static constexpr const char* ScenarioId = "tezmo_banner";
    static constexpr const char* MiniProgramAppId = "tezmo_mini_program";
    static constexpr const char* DislikeReason = "不感兴趣";
};

}  // namespace Tezmo

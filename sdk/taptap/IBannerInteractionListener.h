#pragma once

#include <memory>

namespace sdk::taptap {

class TapBannerAd;

// What happens to a shown banner, called on the SDK's worker thread: OnAdShow when it comes on
// screen, OnAdValidShow once it has stayed there for the valid-display time, OnAdClick on a tap.
// A banner that fails to render calls nothing (the simulator logs it). OnAdClose and
// OnDownloadClick exist for completeness; the simulated banner has no close or download button.
class IBannerInteractionListener {
public:
    virtual ~IBannerInteractionListener() = default;
    virtual void OnAdShow(const std::shared_ptr<TapBannerAd>& ad) {}
    virtual void OnAdValidShow(const std::shared_ptr<TapBannerAd>& ad) {}
    virtual void OnAdClose(const std::shared_ptr<TapBannerAd>& ad) {}
    virtual void OnAdClick(const std::shared_ptr<TapBannerAd>& ad) {}
    virtual void OnDownloadClick(const std::shared_ptr<TapBannerAd>& ad) {}
};

}  // namespace sdk::taptap

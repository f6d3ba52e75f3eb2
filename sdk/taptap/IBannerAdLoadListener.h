#pragma once

#include <memory>
#include <string>

namespace sdk::taptap {

class TapBannerAd;

// Results of TapBannerAd::Load, called on the SDK's worker thread.
class IBannerAdLoadListener {
public:
    virtual ~IBannerAdLoadListener() = default;
    // `message` is never empty.
    virtual void OnError(int code, const std::string& message) {}
    virtual void OnBannerAdLoad(const std::shared_ptr<TapBannerAd>& ad) {}
};

}  // namespace sdk::taptap

#pragma once

#include <memory>
#include <string>

namespace sdk::taptap {

class TapRewardVideoAd;

// Results of TapRewardVideoAd::Load, called on the SDK's worker thread (post them to the frame
// thread before touching the game). A successful load calls OnRewardVideoAdLoad, then
// OnRewardVideoAdCached; a failed one calls OnError only.
class IRewardVideoAdLoadListener {
public:
    virtual ~IRewardVideoAdLoadListener() = default;
    // `message` is never empty.
    virtual void OnError(int code, const std::string& message) {}
    virtual void OnRewardVideoAdLoad(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    virtual void OnRewardVideoAdCached(const std::shared_ptr<TapRewardVideoAd>& ad) {}
};

}  // namespace sdk::taptap

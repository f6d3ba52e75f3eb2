#pragma once

#include <memory>
#include <string>

namespace sdk::mediation {

class RewardVideoAd;

// Results of AdLoader::LoadRewardVideoAd, called on the SDK's worker thread (post them to the
// frame thread). Success: OnRewardVideoAdLoad(ad), OnRewardVideoCached(), OnRewardVideoCached(ad),
// in this order. Failure: OnError only.
class IRewardVideoAdListener {
public:
    virtual ~IRewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) {}
    virtual void OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& ad) {}
    virtual void OnRewardVideoCached() {}
    virtual void OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& ad) {}
};

}  // namespace sdk::mediation

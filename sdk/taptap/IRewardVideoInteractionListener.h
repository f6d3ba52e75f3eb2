#pragma once

#include <memory>
#include <string>

namespace sdk::taptap {

class TapRewardVideoAd;

// What happens to a shown rewarded video, called on the SDK's worker thread.
// Played to the end:  OnAdShow, OnAdValidShow, OnVideoComplete, OnRewardVerify, OnAdClose.
// Closed before its end: OnAdShow, (OnAdValidShow), OnSkippedVideo, OnAdClose — no reward.
// Failed to render:   OnVideoError only.
// OnAdClick whenever the player taps the video.
class IRewardVideoInteractionListener {
public:
    virtual ~IRewardVideoInteractionListener() = default;
    virtual void OnAdShow(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    virtual void OnAdValidShow(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    // `rewardName` and `rewardAmount` are those of the request; `code` is 0 when verified.
    virtual void OnRewardVerify(const std::shared_ptr<TapRewardVideoAd>& ad, bool rewardVerify,
                                int rewardAmount, const std::string& rewardName, int code,
                                const std::string& msg) {}
    virtual void OnAdClick(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    virtual void OnAdClose(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    virtual void OnVideoComplete(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    virtual void OnVideoError(const std::shared_ptr<TapRewardVideoAd>& ad) {}
    virtual void OnSkippedVideo(const std::shared_ptr<TapRewardVideoAd>& ad) {}
};

}  // namespace sdk::taptap

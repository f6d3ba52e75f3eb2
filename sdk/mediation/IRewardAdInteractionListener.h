#pragma once

#include <map>
#include <string>

namespace sdk::mediation {

// What happens to a shown rewarded video, called on the SDK's worker thread.
// Played to the end:  OnAdShow, OnVideoComplete, OnRewardArrived, OnAdClose.
// Closed before its end: OnAdShow, OnVideoSkip, OnAdClose — no reward.
// Failed to render:   OnVideoError only.
// OnAdVideoBarClick whenever the player taps the video.
//
// OnRewardArrived's extraInfo holds "rewardName" and "rewardAmount" (those of the slot),
// "userId" (the slot's user id: do not log it) and "transId" (the network's transaction id).
// rewardType is kRewardTypeDefault.
class IRewardAdInteractionListener {
public:
    static constexpr int kRewardTypeDefault = 0;

    virtual ~IRewardAdInteractionListener() = default;
    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoError() {}
    virtual void OnVideoSkip() {}
    virtual void OnRewardArrived(bool isRewardValid, int rewardType,
                                 const std::map<std::string, std::string>& extraInfo) {}
};

}  // namespace sdk::mediation

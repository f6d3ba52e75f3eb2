/*
 * Separates assembling a request from reading it: the nested Builder collects the values and Build
 * copies them into an AdRequest, which offers getters only.
 */
#pragma once

#include <cstdint>
#include <string>

namespace sdk::taptap {

// An ad request: which ad space, for whom, and (rewarded videos) what the reward is.
class AdRequest {
public:
    // As a nested class it may write the private fields of AdRequest. Values never set keep their
    // defaults, 0 or an empty string.
    class Builder {
    public:
        Builder& SpaceId(int32_t spaceId);
        Builder& UserId(std::string userId);
        Builder& RewardName(std::string rewardName);
        Builder& RewardAmount(int32_t rewardAmount);
        AdRequest Build() const;

    private:
        int32_t _spaceId = 0;
        std::string _userId;
        std::string _rewardName;
        int32_t _rewardAmount = 0;
    };

    int32_t SpaceId() const { return _spaceId; }
    const std::string& UserId() const { return _userId; }
    const std::string& RewardName() const { return _rewardName; }
    int32_t RewardAmount() const { return _rewardAmount; }

private:
    int32_t _spaceId = 0;
    std::string _userId;
    std::string _rewardName;
    int32_t _rewardAmount = 0;
};

}  // namespace sdk::taptap

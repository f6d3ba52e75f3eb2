/*
 * Fills in a request step by step: the setters store values unchecked and return the builder for
 * chaining.
 */
#include "sdk/taptap/AdRequest.h"

namespace sdk::taptap {

AdRequest::Builder& AdRequest::Builder::SpaceId(int32_t spaceId) {
    _spaceId = spaceId;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::UserId(std::string userId) {
    _userId = std::move(userId);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::RewardName(std::string rewardName) {
    _rewardName = std::move(rewardName);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::RewardAmount(int32_t rewardAmount) {
    _rewardAmount = rewardAmount;
    return *this;
}

// Copies the fields instead of moving them, so one builder can build several requests and later
// setter calls leave earlier ones unchanged.
AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request._spaceId = _spaceId;
    request._userId = _userId;
    request._rewardName = _rewardName;
    request._rewardAmount = _rewardAmount;
    return request;
}

}  // namespace sdk::taptap

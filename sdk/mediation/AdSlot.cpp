/*
 * Collects an ad request piece by piece: each setter overwrites its part of the builder's Fields
 * and returns the builder, so calls chain in any order and the last value wins. Build then turns
 * the collected values into an AdSlot.
 */
#include "sdk/mediation/AdSlot.h"

namespace sdk::mediation {

AdSlot::Builder& AdSlot::Builder::SetCodeId(std::string codeId) {
    _fields.codeId = std::move(codeId);
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetUserID(std::string userId) {
    _fields.userId = std::move(userId);
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetOrientation(AdOrientation orientation) {
    _fields.orientation = orientation;
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetRewardName(std::string rewardName) {
    _fields.rewardName = std::move(rewardName);
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetRewardAmount(int rewardAmount) {
    _fields.rewardAmount = rewardAmount;
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetSlideIntervalTime(int seconds) {
    _fields.slideIntervalTime = seconds;
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetExpressViewAcceptedSize(float width, float height) {
    _fields.expressWidth = width;
    _fields.expressHeight = height;
    return *this;
}

AdSlot::Builder& AdSlot::Builder::SetMediationAdSlot(MediationAdSlot slot) {
    _fields.mediation = std::move(slot);
    return *this;
}

// Copies instead of moving, so the builder keeps its values and can build again, and later setter
// calls don't reach slots already built. Fields never set keep their defaults.
AdSlot AdSlot::Builder::Build() const {
    AdSlot slot;
    slot._fields = _fields;
    return slot;
}

}  // namespace sdk::mediation

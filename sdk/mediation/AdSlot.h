/*
 * Describes one ad request as a value that callers read but can't edit field by field. The builder
 * gathers the values in a Fields of its own, and Build copies that whole struct into the slot, so
 * both share one layout and one set of defaults. Code that receives a slot reads it through the
 * getters.
 */
#pragma once

#include <string>

namespace sdk::mediation {

enum class AdOrientation { Vertical, Horizontal };

// Mediation options of a slot.
struct MediationAdSlot {
    bool bidNotify = false;
    std::string scenarioId;
    std::string wxAppId;
    bool allowShowCloseBtn = false;
    bool muted = false;
    float volume = 1.0f;
};

// An ad request: code id, user, reward (rewarded videos), carousel and size (express banners).
class AdSlot {
    // A new option needs a member here, a setter and a getter; Build copies the struct whole and
    // needs no change.
    struct Fields {
        std::string codeId;
        std::string userId;
        AdOrientation orientation = AdOrientation::Vertical;
        std::string rewardName;
        int rewardAmount = 0;
        int slideIntervalTime = 0;
        float expressWidth = 0.0f;
        float expressHeight = 0.0f;
        MediationAdSlot mediation;
    };

public:
    class Builder {
    public:
        Builder& SetCodeId(std::string codeId);
        Builder& SetUserID(std::string userId);
        Builder& SetOrientation(AdOrientation orientation);
        Builder& SetRewardName(std::string rewardName);
        Builder& SetRewardAmount(int rewardAmount);
        // In seconds, while ExpressBannerAd::SetSlideIntervalTime takes milliseconds: 30 here
        // corresponds to 30000 there.
        Builder& SetSlideIntervalTime(int seconds);
        // The banner size the game accepts, in density-independent units.
        Builder& SetExpressViewAcceptedSize(float width, float height);
        Builder& SetMediationAdSlot(MediationAdSlot slot);
        AdSlot Build() const;

    private:
        Fields _fields;
    };

    // Strings and the mediation options are returned by reference into this slot, so copy them if
    // they must outlive it.
    const std::string& CodeId() const { return _fields.codeId; }
    const std::string& UserID() const { return _fields.userId; }
    AdOrientation Orientation() const { return _fields.orientation; }
    const std::string& RewardName() const { return _fields.rewardName; }
    int RewardAmount() const { return _fields.rewardAmount; }
    int SlideIntervalTime() const { return _fields.slideIntervalTime; }
    float ExpressWidth() const { return _fields.expressWidth; }
    float ExpressHeight() const { return _fields.expressHeight; }
    const MediationAdSlot& Mediation() const { return _fields.mediation; }

private:
    Fields _fields;
};

}  // namespace sdk::mediation

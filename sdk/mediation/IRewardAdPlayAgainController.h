#pragma once

#include <functional>
#include <string>

namespace sdk::mediation {

// Asked whether the player may watch a second video right after the first. The simulated
// network never offers a second video, so it never asks; the controller is accepted for the
// shape of the API.
class IRewardAdPlayAgainController {
public:
    struct PlayAgainAnswer {
        bool allowed = false;
        std::string rewardName;
        std::string rewardAmount;
    };
    using Callback = std::function<void(const PlayAgainAnswer&)>;

    virtual ~IRewardAdPlayAgainController() = default;
    virtual void GetPlayAgainCondition(int nextPlayAgainCount, const Callback& callback) {}
};

}  // namespace sdk::mediation

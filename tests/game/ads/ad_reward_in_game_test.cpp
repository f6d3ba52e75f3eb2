#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/MessageType.h"
#include "kit/GameKit.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"

namespace {

struct RewardRecorder {
    std::vector<std::string> names;
    void OnReward(const Tezmo::MessageData& data) {
        names.push_back(std::any_cast<std::string>(data.at(0)));
    }
};

// The whole reward road in the running game: a request, the wait view, the network's video
// playing to its end on the host's ad stage, and one verified reward on the bus.
TEST(AdRewardInGame, AVideoRequestedFromTheHomeSceneEndsInOneReward) {
    kit::GameKit game({.startScene = "main"});
    ASSERT_TRUE(game.RunUntilScene("main", 1.0f));
    RewardRecorder recorder;
    const auto listener = Tezmo::MessageEvent::Bind(&recorder, &RewardRecorder::OnReward);
    Tezmo::EventManager::Instance().AddListener(Tezmo::MessageType::AD_REWARD_ISSUED, listener);
    Tezmo::GameFacade::Instance().TzSDKManager().PlayRewardVideoAd("AddGold");
    // The simulated networks load in real time, as real ones do: play at a live pace.
    bool rewarded = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!rewarded && std::chrono::steady_clock::now() < deadline) {
        game.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rewarded = !recorder.names.empty();
    }
    Tezmo::EventManager::Instance().RemoveListener(Tezmo::MessageType::AD_REWARD_ISSUED, listener);
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"AddGold"}));
}

}  // namespace

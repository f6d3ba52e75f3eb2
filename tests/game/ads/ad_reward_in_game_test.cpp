#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/MessageType.h"
#include "kit/GameKit.h"
#include "manager/GameFacade.h"
#include "sdk/sim/AdRuntime.h"
#include "third/EventManager.h"

namespace {

// Frames at a live pace (the simulated networks work in real time, as real ones do) until
// `condition` holds or `seconds` of real time have passed.
bool PlayLiveUntil(kit::GameKit& game, const std::function<bool()>& condition, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        game.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct RewardRecorder {
    std::vector<std::string> names;
    void OnReward(const Tezmo::MessageData& data) {
        names.push_back(std::any_cast<std::string>(data.at(0)));
    }
};

// The whole reward road in the running game: a request, the wait view, the network's video
// playing to its end on the host's ad stage, and one verified reward on the bus.
TEST(AdRewardInGame, AVideoRequestedFromTheHomeSceneEndsInOneReward) {
    kit::GameKit game({.startScene = "main", .dataDirectory = {}});
    ASSERT_TRUE(game.RunUntilScene("main", 1.0f));
    // A player meets the networks once they have started.
    auto& networks = sdk::sim::AdRuntime::Instance();
    ASSERT_TRUE(PlayLiveUntil(
        game, [&] { return networks.TapAd().IsInited() && networks.Mediation().IsSdkReady(); },
        20));
    RewardRecorder recorder;
    const auto listener = Tezmo::MessageEvent::Bind(&recorder, &RewardRecorder::OnReward);
    Tezmo::EventManager::Instance().AddListener(Tezmo::MessageType::AD_REWARD_ISSUED, listener);
    Tezmo::GameFacade::Instance().TzSDKManager().PlayRewardVideoAd("AddGold");
    const bool rewarded = PlayLiveUntil(
        game, [&] { return !recorder.names.empty(); }, 20);
    Tezmo::EventManager::Instance().RemoveListener(Tezmo::MessageType::AD_REWARD_ISSUED, listener);
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"AddGold"}));
}

}  // namespace

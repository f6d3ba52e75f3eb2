/*
 * Runs rewarded videos through the ad service against simulated networks, and checks who shows the
 * video, which reward reaches the game and how the stored counter moves. An odd counter asks
 * mediation, an even one TapTap. The answer travels as HANDLE_REWARD_FINISHED; a verified one is
 * issued once and adds one to the counter, while a failure leaves it, so the next request asks the
 * same network. Tests change the networks by editing a copy of Settings() and calling Apply before
 * the request. The fixture collects the results in _videoNetworks, _rewardReports and _issued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestKit.h"
#include "engine/platform/Log.h"

namespace Tezmo::ads_test {
namespace {

class AdRewardTest : public AdServiceTest {
protected:
    // Asks for a rewarded video and runs frames until the stage is quiet again.
    void Watch(const std::string& space) {
        Service().PlayRewardVideoAd(space);
        Settle(90);
    }

    // Acts out a restart of the game within one test. The old runtime is shut down and the queue
    // emptied before the service and the UI are released, so that no callback of the old session
    // is left for the new one. The preferences are then reopened on the same directory, which is
    // what carries the counters over.
    void Restart() {
        sdk::sim::AdRuntime::Shutdown();
        engine::MainThreadQueue::Instance().Drain();
        Service().OnRelease();
        UI().OnRelease();
        GameFacade::DestroyInstance();
        engine::PlayerPrefs::Open(DataDir());
        sdk::sim::AdRuntime::Install(Settings());
        ForgetStage();
        StartService();
    }

    void SetUp() override {
        AdServiceTest::SetUp();
        StartService();
    }
};

TEST_F(AdRewardTest, AFreshInstallationStartsWithMediationThenTheNetworksTakeTurns) {
    // The default of -1 tells a stored 1 apart from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GetRewardVideoCount", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GetBannerCount", -1), 1);

    // The counter goes 1, 2, 3 over these requests, so the networks are mediation, TapTap,
    // mediation, and the third reward leaves it at 4.
    Watch(AdPositionID::SPACE_RREWARD_DOUBLEGOLD);
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    Watch(AdPositionID::SPACE_REWARD_RELIVEHERO);

    EXPECT_EQ(_videoNetworks, (std::vector<std::string>{"mediation", "taptap", "mediation"}));
    EXPECT_EQ(_issued, (std::vector<std::string>{"DoubleGold", "AddGold", "ReliveHero"}));
    EXPECT_EQ(Service().GetRewardVideoCount(), 4);
    EXPECT_EQ(_offFrameThread, 0);
}

TEST_F(AdRewardTest, AFailedTapTapLoadIsRetriedOnTapTap) {
    // An even counter sends the request to TapTap, the network that is made to fail.
    Service().SetRewardVideoCount(2);
    auto failing = Settings();
    failing.taptap.rewardVideo.loadError = true;
    Apply(failing);
    IdleLog log;

    Watch(AdPositionID::SPACE_REWARD_SKIPLEVEL);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载激励视频错误! 错误 code: 40000"));
    EXPECT_TRUE(_issued.empty());
    // Still 2, so the second try goes to TapTap again instead of passing the turn to mediation.
    EXPECT_EQ(Service().GetRewardVideoCount(), 2);

    Apply(Settings());
    Watch(AdPositionID::SPACE_REWARD_SKIPLEVEL);
    // One entry for two requests: the failed load never put a video on the stage.
    EXPECT_EQ(_videoNetworks, (std::vector<std::string>{"taptap"}));
    EXPECT_EQ(_issued, (std::vector<std::string>{"SkipLevel"}));
    EXPECT_EQ(Service().GetRewardVideoCount(), 3);
}

TEST_F(AdRewardTest, TheCountersSurviveARestart) {
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    // 6 differs from both the starting value of 1 and the reward counter's 2, so a mix-up of the
    // two stored keys would show.
    Service().SetBannerCount(6);
    ASSERT_EQ(Service().GetRewardVideoCount(), 2);

    Restart();
    EXPECT_EQ(Service().GetRewardVideoCount(), 2);
    EXPECT_EQ(Service().GetBannerCount(), 6);
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    // The stored 2 is even, so the first video after the restart is TapTap's; a counter begun
    // again at 1 would have given mediation twice.
    EXPECT_EQ(_videoNetworks, (std::vector<std::string>{"mediation", "taptap"}));
}

struct PressCase {
    const char* name;
    bool taptap;
};

class AdTwoPressesTest : public AdRewardTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AdTwoPressesTest, TwoPressesWithTheFirstNeverAnsweringIssueOneReward) {
    if (GetParam().taptap) Service().SetRewardVideoCount(2);
    auto silent = Settings();
    // With no fill the first request gets no video, so it is still open when the second press
    // comes.
    silent.taptap.rewardVideo.noFill = true;
    silent.mediation.rewardVideo.noFill = true;
    Apply(silent);
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_RELIVEHERO);
    // Lets the first request go out to the silent network before the behaviour is changed back.
    Frames(5);

    Apply(Settings());
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_RELIVEHERO);
    // A press must not add a second registration of the service: the count would be 3, and one
    // answer could then be issued twice.
    EXPECT_EQ(EventManager::Instance().ListenerCount(MessageType::HANDLE_REWARD_FINISHED), 2u)
        << "the service and the test: one registration each";
    Settle(120);

    EXPECT_EQ(_issued, (std::vector<std::string>{"ReliveHero"}));
    // One step for two presses: 2 to 3 on TapTap, 1 to 2 on mediation.
    EXPECT_EQ(Service().GetRewardVideoCount(), GetParam().taptap ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(BothNetworks, AdTwoPressesTest,
                         ::testing::Values(PressCase{"mediation", false},
                                           PressCase{"taptap", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    bool taptap;
    // Sets the fault on the behaviour of whichever network the case uses, so one function serves
    // both.
    void (*apply)(sdk::sim::AdBehaviour&);
    bool videoShows;
    // Set for the mediation case whose video closes before its reward; there rewardAd may stay and
    // is not checked.
    bool waitsForLateReward = false;
};

class AdRewardFaultTest : public AdRewardTest, public ::testing::WithParamInterface<FaultCase> {};

// Faults after which no reward may reach the game, the counter stays, and the wait view is
// gone in the end (hidden on show, or by its own delay when no video came).
TEST_P(AdRewardFaultTest, NothingIsGrantedAndTheWaitViewGoes) {
    const FaultCase& fault = GetParam();
    if (fault.taptap) Service().SetRewardVideoCount(2);
    // 1 for the mediation cases and 2 for the TapTap ones; the same value is expected at the end.
    const int count = Service().GetRewardVideoCount();
    auto settings = Settings();
    fault.apply(fault.taptap ? settings.taptap.rewardVideo : settings.mediation.rewardVideo);
    Apply(settings);

    Service().PlayRewardVideoAd(AdPositionID::SPACE_RREWARD_DOUBLEGOLD);
    ASSERT_TRUE(WaitShown());
    Settle(120);
    EXPECT_EQ(_videoNetworks.size(), fault.videoShows ? 1u : 0u);
    EXPECT_EQ(WaitShown(), !fault.videoShows) << "no video: the view waits for its delay";
    // 16 seconds' worth of frames at 60 a second, just over the view's own delay of 15 s.
    EXPECT_TRUE(RunUntil([] { return !WaitShown(); }, 60 * 16));

    EXPECT_TRUE(_issued.empty());
    EXPECT_EQ(Service().GetRewardVideoCount(), count);
    // A mediation video closed before its reward stays for a late verification (below).
    if (!fault.taptap && !fault.waitsForLateReward) {
        // Reached by MediationUnverified and MediationNoFill; the other four cases are TapTap's or
        // wait for a late reward.
        EXPECT_EQ(Service().TzGroMoreManager()->rewardAd, nullptr) << "disposed when closed";
    }
}

void Unverified(sdk::sim::AdBehaviour& b) {
    b.unverifiedReward = true;
}
void ClosedEarly(sdk::sim::AdBehaviour& b) {
    b.closeBeforeReward = true;
}
void NoFill(sdk::sim::AdBehaviour& b) {
    b.noFill = true;
}
void RenderError(sdk::sim::AdBehaviour& b) {
    b.renderError = true;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AdRewardFaultTest,
    ::testing::Values(FaultCase{"MediationUnverified", false, Unverified, true},
                      FaultCase{"TapTapUnverified", true, Unverified, true},
                      FaultCase{"MediationClosedBeforeReward", false, ClosedEarly, true, true},
                      FaultCase{"TapTapClosedBeforeReward", true, ClosedEarly, true},
                      FaultCase{"MediationNoFill", false, NoFill, false},
                      FaultCase{"TapTapRenderError", true, RenderError, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The network may verify a reward after its video has closed (here held back 0.3 s past the
// end of a 0.5 s video that closes itself): the reward still reaches the game, once, and the
// video is disposed as soon as it has come.
TEST_F(AdRewardTest, ARewardVerifiedAfterTheCloseIsIssuedOnceAndThenTheVideoIsDisposed) {
    auto settings = Settings();
    settings.mediation.rewardVideo.delayCallback = "OnRewardArrived";
    settings.mediation.rewardVideo.delaySeconds = 0.3;
    Apply(settings);
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_RELIVEHERO);
    ASSERT_TRUE(RunUntil([] { return Runtime().Stage().Snapshot().video.has_value(); }, 60));
    // Keeps a handle of its own, because the manager's rewardAd is null by the end, when the video
    // is still asked whether it was disposed.
    const auto ad = Service().TzGroMoreManager()->rewardAd;
    ASSERT_NE(ad, nullptr);

    ASSERT_TRUE(RunUntil([] { return !Runtime().Stage().Snapshot().video.has_value(); }, 60));
    // Three frames are about 0.05 s, well inside the 0.3 s for which the reward is held back.
    Frames(3);
    EXPECT_TRUE(_issued.empty()) << "closed; the reward is still on its way";
    EXPECT_FALSE(ad->IsDisposed()) << "a closed video waits for its reward";

    Settle(60);
    EXPECT_EQ(_issued, (std::vector<std::string>{"ReliveHero"}));
    EXPECT_EQ(_rewardReports, (std::vector<std::string>{"true"}));
    EXPECT_EQ(Service().GetRewardVideoCount(), 2);
    EXPECT_TRUE(ad->IsDisposed());
    EXPECT_EQ(Service().TzGroMoreManager()->rewardAd, nullptr);
}

// A video closed before it paid out waits for a reward that never comes; the next request
// disposes it and only the new video pays.
TEST_F(AdRewardTest, AVideoClosedBeforeItsRewardIsDisposedByTheNextLoad) {
    auto settings = Settings();
    settings.mediation.rewardVideo.closeBeforeReward = true;
    Apply(settings);
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    // Nothing has been paid, so the closed video is still held; this handle follows it past the
    // next load, which replaces it in the manager.
    const auto closed = Service().TzGroMoreManager()->rewardAd;
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(Runtime().Stage().Snapshot().video.has_value()) << "off the screen";
    EXPECT_TRUE(_issued.empty());

    Apply(Settings());
    // The counter is still 1 after the unpaid video, so this request goes to mediation too and
    // meets the video left there.
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    EXPECT_TRUE(closed->IsDisposed());
    EXPECT_EQ(_issued, (std::vector<std::string>{"AddGold"}));
    EXPECT_EQ(Service().TzGroMoreManager()->rewardAd, nullptr) << "the paid video is disposed";
}

TEST_F(AdRewardTest, AnUnverifiedRewardIsReportedButDropped) {
    auto settings = Settings();
    settings.mediation.rewardVideo.unverifiedReward = true;
    Apply(settings);
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    EXPECT_EQ(_rewardReports, (std::vector<std::string>{"false"}));
    EXPECT_TRUE(_issued.empty());
    // The test's own listener accounts for the one registration allowed here.
    EXPECT_FALSE(EventManager::Instance().ListenerCount(MessageType::HANDLE_REWARD_FINISHED) > 1u)
        << "the service stopped listening";
}

TEST_F(AdRewardTest, ARewardDeliveredTwiceIsIssuedOnce) {
    // The order matters: the counter starts at 1, so mediation comes first, and its reward makes
    // it 2 for TapTap. Counting a double delivery twice would end above the 3 expected below.
    for (const bool taptap : {false, true}) {
        SCOPED_TRACE(taptap ? "taptap" : "mediation");
        auto settings = Settings();
        settings.mediation.rewardVideo.deliverTwice = "OnRewardArrived";
        settings.taptap.rewardVideo.deliverTwice = "OnRewardVerify";
        Apply(settings);
        // The lists grow over both rounds, so each round is measured from here.
        const size_t before = _issued.size();
        Watch(AdPositionID::SPACE_REWARD_SKIPLEVEL);
        EXPECT_EQ(_issued.size(), before + 1);
        EXPECT_EQ(_rewardReports.size(), before + 1) << "the adapter reports each reward once";
    }
    EXPECT_EQ(Service().GetRewardVideoCount(), 3);
}

TEST_F(AdRewardTest, SdkCallbacksComeOnTheirThreadAndReachTheBusOnTheFrameThread) {
    Service().SetRewardVideoCount(2);
    IdleLog log;
    std::vector<bool> onFrameThread;
    // Notes the thread on which the bus calls it; the single true expected below also shows that
    // the message came once.
    MessageEvent probe([&](const MessageData&) {
        onFrameThread.push_back(engine::MainThreadQueue::Instance().IsFrameThread());
    });
    EventManager::Instance().AddListener(MessageType::HANDLE_REWARD_FINISHED, probe);
    Watch(AdPositionID::SPACE_REWARD_ADDGOLD);
    // The probe writes to a local vector by reference, so it must leave the bus before the test
    // returns.
    EventManager::Instance().RemoveListener(MessageType::HANDLE_REWARD_FINISHED, probe);

    // The SDK's load callback logs that it is not on the main thread, while the probe was: the
    // hand-over lies between the two.
    EXPECT_TRUE(
        log.Contains("RewardVideo素材 Load 完毕! ad != null: true Thread On MainThread: false"));
    EXPECT_EQ(onFrameThread, (std::vector<bool>{true}));
    EXPECT_EQ(_issued, (std::vector<std::string>{"AddGold"}));
}

TEST_F(AdRewardTest, TheWaitViewClosesWhenTheVideoComesOnScreen) {
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_SKIPLEVEL);
    EXPECT_TRUE(WaitShown());
    ASSERT_TRUE(RunUntil([] { return Runtime().Stage().Snapshot().video.has_value(); }));
    Frames(2);
    EXPECT_FALSE(WaitShown());
}

class AdTapTapNeverStartsTest : public AdRewardTest {
protected:
    // Settings() is virtual, so the inherited fixture code that calls it gets a TapTap SDK whose
    // start fails.
    sdk::sim::AdSettings Settings() const override {
        auto settings = FastSettings();
        settings.taptap.initFails = true;
        return settings;
    }
};

TEST_F(AdTapTapNeverStartsTest, WaitingForTheSdkEndsAfterTenSecondsWithALogLine) {
    Service().SetRewardVideoCount(2);
    IdleLog log;
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_SKIPLEVEL);
    EXPECT_TRUE(log.Contains("TapAd 没有初始化!将自动初始化"));

    // 9.5 s is still inside the wait of ten seconds and one more second is past it, so the timeout
    // is pinned to between 9.5 and 10.5 s.
    Frames(static_cast<int>(9.5f / kDelta));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "TapAd 初始化超时"));
    Frames(static_cast<int>(1.0f / kDelta));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TapAd 初始化超时"));
    EXPECT_EQ(Service().TzTapADNManager()->_tapRewardAd, nullptr);

    // 10.5 s have gone by already; six more at 60 frames a second reach 16.5 s, past the view's 15
    // s.
    EXPECT_TRUE(RunUntil([] { return !WaitShown(); }, 60 * 6)) << "gone by its 15 s delay";
    EXPECT_TRUE(_issued.empty());
    EXPECT_EQ(Service().GetRewardVideoCount(), 2);
}

TEST_F(AdRewardTest, ARequestMadeBeforeTheSdkHasStartedWaitsThenPlays) {
    Service().SetRewardVideoCount(2);
    // A device whose TapTap SDK has not been started yet.
    sdk::sim::AdRuntime::Install(Settings());
    IdleLog log;
    Service().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_ADDGOLD);
    // The request is made once only, so the reward below shows that it was kept while the SDK
    // started.
    Settle(120);
    EXPECT_TRUE(log.Contains("TapAd 没有初始化!将自动初始化"));
    EXPECT_TRUE(log.Contains("TapAd 初始化完毕"));
    EXPECT_EQ(_issued, (std::vector<std::string>{"AddGold"}));
}

}  // namespace
}  // namespace Tezmo::ads_test

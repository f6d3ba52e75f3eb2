#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "sdk/sim/AdStage.h"
#include "sdk/taptap/TapAdSdk.h"
#include "sdk/taptap/TapTapSdk.h"
#include "sdk_recorder.h"

namespace taptap_test {

using namespace std::chrono_literals;
using namespace sdk::taptap;
using sdk_test::Recorder;

namespace {

// Grants every permission but supplies no location and no IMEI, so the tests can tell being
// allowed to read a value from actually having one.
struct Controller : ICustomController {
    bool CanUseLocation() override { return true; }
    std::optional<TapAdLocation> GetTapAdLocation() override { return std::nullopt; }
    bool CanUsePhoneState() override { return true; }
    std::optional<std::string> GetDevImei() override { return std::nullopt; }
    bool CanUseWifiState() override { return true; }
    bool CanUseWriteExternal() override { return true; }
    std::optional<std::string> GetDevOaid() override { return oaid; }
    bool Alist() override { return true; }
    bool CanUseAndroidId() override { return true; }
    CustomUser ProvideCustomer() override { return {}; }
    // Set this before Init to have the SDK find an OAID; left empty, none is supplied.
    std::optional<std::string> oaid;
};

// Implements both the load and the interaction interface, so one object can be registered for both
// and the events of a whole playback land in one list in order.
struct RewardListener : IRewardVideoAdLoadListener, IRewardVideoInteractionListener {
    explicit RewardListener(Recorder& r) : rec(r) {}
    void OnError(int code, const std::string& message) override {
        rec.Add(fmt::format("OnError({})", code));
    }
    // A null ad gets a different event name, which makes the comparison of event lists fail
    // instead of letting the null pass unnoticed.
    void OnRewardVideoAdLoad(const std::shared_ptr<TapRewardVideoAd>& ad) override {
        rec.Add(ad ? "OnRewardVideoAdLoad" : "OnRewardVideoAdLoad(null)");
    }
    void OnRewardVideoAdCached(const std::shared_ptr<TapRewardVideoAd>&) override {
        rec.Add("OnRewardVideoAdCached");
    }
    void OnAdShow(const std::shared_ptr<TapRewardVideoAd>&) override { rec.Add("OnAdShow"); }
    void OnAdValidShow(const std::shared_ptr<TapRewardVideoAd>&) override {
        rec.Add("OnAdValidShow");
    }
    // Puts the reward data into the event text, so a wrong amount or name fails the list
    // comparison. A verified reward reads OnRewardVerify(true,9,DoubleGold,0); the message text is
    // left out.
    void OnRewardVerify(const std::shared_ptr<TapRewardVideoAd>&, bool verify, int amount,
                        const std::string& name, int code, const std::string&) override {
        rec.Add(fmt::format("OnRewardVerify({},{},{},{})", verify, amount, name, code));
    }
    void OnAdClick(const std::shared_ptr<TapRewardVideoAd>&) override { rec.Add("OnAdClick"); }
    void OnAdClose(const std::shared_ptr<TapRewardVideoAd>&) override { rec.Add("OnAdClose"); }
    void OnVideoComplete(const std::shared_ptr<TapRewardVideoAd>&) override {
        rec.Add("OnVideoComplete");
    }
    void OnVideoError(const std::shared_ptr<TapRewardVideoAd>&) override {
        rec.Add("OnVideoError");
    }
    void OnSkippedVideo(const std::shared_ptr<TapRewardVideoAd>&) override {
        rec.Add("OnSkippedVideo");
    }
    // Held by reference, so the recorder must live as long as callbacks can arrive.
    Recorder& rec;
};

// The banner counterpart of RewardListener, with the same rule that the recorder must outlive the
// callbacks.
struct BannerListener : IBannerAdLoadListener, IBannerInteractionListener {
    explicit BannerListener(Recorder& r) : rec(r) {}
    void OnError(int code, const std::string&) override {
        rec.Add(fmt::format("OnError({})", code));
    }
    void OnBannerAdLoad(const std::shared_ptr<TapBannerAd>&) override { rec.Add("OnBannerAdLoad"); }
    void OnAdShow(const std::shared_ptr<TapBannerAd>&) override { rec.Add("OnAdShow"); }
    void OnAdValidShow(const std::shared_ptr<TapBannerAd>&) override { rec.Add("OnAdValidShow"); }
    void OnAdClick(const std::shared_ptr<TapBannerAd>&) override { rec.Add("OnAdClick"); }
    Recorder& rec;
};

// The log test searches for parts of mediaKey and clientId and for their masked forms, so a change
// to either value here needs the same change there.
TapAdConfig Config() {
    TapAdConfig config;
    config.mediaId = 1234567;
    config.mediaName = "Tezmo";
    config.mediaKey = "keySECRETkeySECRET";
    config.channel = "taptap";
    config.clientId = "clientIDclientID12";
    return config;
}

// The name serves twice: it becomes the title of the shown video and comes back in OnRewardVerify
// together with the amount of 9.
AdRequest Request(const std::string& name) {
    return AdRequest::Builder()
        .SpaceId(1000001)
        .UserId("user")
        .RewardName(name)
        .RewardAmount(9)
        .Build();
}

// One SDK on a fresh stage, initialised.
struct TapFixture {
    // The settings go in at construction, so a test has to set its faults before it makes the
    // fixture. The constructor returns only after initialisation has been worked off, whether it
    // succeeded or failed.
    explicit TapFixture(sdk::sim::AdSettings settings = sdk_test::FastSettings())
        : stage(std::make_shared<sdk::sim::AdStage>()), sdk(settings, stage) {
        sdk.Init(Config(), std::make_shared<Controller>());
        Idle();
    }
    // ASSERT_TRUE works only in a function returning void, and it leaves just this function: after
    // a timeout the calling test carries on with the failure recorded.
    void Idle() { ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait)); }
    // Moving the stage's time only triggers callbacks; they are delivered by the worker. The wait
    // afterwards makes sure they are recorded before the test looks.
    void Advance(double seconds) {
        stage->Advance(seconds);
        Idle();
    }

    // Loads, shows and lets a rewarded video play out (closing itself), returning the events.
    std::vector<std::string> PlayReward() {
        stage->SetAutoClose(true);
        auto ad = sdk.CreateRewardVideoAd(Request("DoubleGold"));
        auto listener = std::make_shared<RewardListener>(recorder);
        ad->SetLoadListener(listener);
        ad->SetInteractionListener(listener);
        ad->Load();
        Idle();
        // After a failed load Show is skipped, because showing an ad that is not loaded would add
        // an OnVideoError to the list.
        if (ad->IsLoaded()) ad->Show();
        Idle();
        // The first step runs past the end of the video and its automatic close. The second gives
        // a callback held back by the default delay time to arrive. Waiting for the worker in
        // between lets it react to the end of the video before time moves on.
        Advance(10.0);
        Advance(13.0);
        return recorder.Events();
    }

    // Declared before sdk because members are built in this order and the SDK is given the stage
    // in its constructor.
    std::shared_ptr<sdk::sim::AdStage> stage;
    TapAdSdk sdk;
    Recorder recorder;
};

}  // namespace

// Builds the SDK by hand instead of using TapFixture, because it has to look at the state before
// Init and needs a controller with an OAID. Privacy is empty until Init has asked the controller.
TEST(SdkTapAd, InitAsksThePrivacyControllerAndBecomesInitialised) {
    auto stage = std::make_shared<sdk::sim::AdStage>();
    TapAdSdk sdk(sdk_test::FastSettings(), stage);
    EXPECT_FALSE(sdk.IsInited());
    EXPECT_FALSE(sdk.Privacy());
    auto controller = std::make_shared<Controller>();
    controller->oaid = "oaid-value";
    sdk.Init(Config(), controller);
    ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait));
    EXPECT_TRUE(sdk.IsInited());
    const auto privacy = sdk.Privacy();
    ASSERT_TRUE(privacy);
    EXPECT_TRUE(privacy->canUseLocation && privacy->canUsePhoneState && privacy->canUseAndroidId);
    EXPECT_TRUE(privacy->canUseWifiState && privacy->canUseWriteExternal && privacy->alist);
    // The controller allowed these but returned nullopt, so the permission flags are true while
    // the has flags are false.
    EXPECT_FALSE(privacy->hasImei);
    EXPECT_FALSE(privacy->hasLocation);
    EXPECT_TRUE(privacy->hasOaid);
}

TEST(SdkTapAd, InitNeverLogsTheKeyInTheClear) {
    // Must exist before the fixture, whose constructor already calls Init and so produces the
    // messages to be checked.
    engine::LogCapture log;
    TapFixture tap;
    // Masking keeps the first two letters and replaces the rest with three stars, so
    // keySECRETkeySECRET is logged as ke***.
    EXPECT_TRUE(log.Contains("mediaKey=ke***"));
    EXPECT_TRUE(log.Contains("clientId=cl***"));
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.message.find("keySECRET"), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find("clientIDclientID12"), std::string::npos) << record.message;
    }
}

// The fixture still goes idle after a failed Init, so failure does not leave the SDK waiting. A
// later load is answered with error 40001, and PlayReward then skips Show.
TEST(SdkTapAd, InitFailureLeavesTheSdkUninitialisedAndLoadsFail) {
    engine::LogCapture log;
    auto settings = sdk_test::FastSettings();
    settings.taptap.initFails = true;
    TapFixture tap(settings);
    EXPECT_FALSE(tap.sdk.IsInited());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "initialisation failed"));
    EXPECT_EQ(tap.PlayReward(), (std::vector<std::string>{"OnError(40001)"}));
}

TEST(SdkTapAd, RewardVideoPlaysThroughInOrder) {
    TapFixture tap;
    auto ad = tap.sdk.CreateRewardVideoAd(Request("DoubleGold"));
    auto listener = std::make_shared<RewardListener>(tap.recorder);
    ad->SetLoadListener(listener);
    ad->Load();
    tap.Idle();
    EXPECT_EQ(tap.recorder.Events(),
              (std::vector<std::string>{"OnRewardVideoAdLoad", "OnRewardVideoAdCached"}));
    // Emptied so that the list compared at the end starts with the events of Show.
    tap.recorder.Clear();
    // Set only after loading, which shows that the interaction listener is needed no earlier than
    // Show.
    ad->SetInteractionListener(listener);
    ad->Show();
    tap.Idle();
    auto shot = tap.stage->Snapshot();
    ASSERT_TRUE(shot.video);
    EXPECT_EQ(shot.video->network, "taptap");
    EXPECT_EQ(shot.video->title, "DoubleGold");
    // One second reaches the valid show, so OnAdValidShow is recorded before the click that
    // follows.
    tap.Advance(1.0);
    EXPECT_TRUE(tap.stage->ClickVideo());
    tap.Idle();
    // 1 + 4 = 5 seconds brings the video to its end. Automatic closing is not switched on here, so
    // OnAdClose has to wait for ClickClose, after the reward.
    tap.Advance(4.0);
    EXPECT_TRUE(tap.stage->Snapshot().video);  // waits for the player to close it
    EXPECT_TRUE(tap.stage->ClickClose());
    tap.Idle();
    EXPECT_EQ(tap.recorder.Events(),
              (std::vector<std::string>{"OnAdShow", "OnAdValidShow", "OnAdClick", "OnVideoComplete",
                                        "OnRewardVerify(true,9,DoubleGold,0)", "OnAdClose"}));
}

TEST(SdkTapAd, CallbacksArriveOnTheWorkerThread) {
    TapFixture tap;
    tap.PlayReward();
    const auto threads = tap.recorder.Threads();
    // Without this check an empty list would skip the loop and the test would pass without having
    // seen a callback.
    ASSERT_FALSE(threads.empty());
    for (const auto& id : threads) {
        EXPECT_EQ(id, tap.sdk.WorkerThreadId());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

namespace {

// One change to the behaviour settings and the complete event list it must lead to. The name
// becomes part of the test's name, so it must be unique within the suite and may hold only
// letters, digits and underscores.
struct RewardFault {
    const char* name;
    void (*apply)(sdk::sim::AdBehaviour&);
    std::vector<std::string> events;
};

}  // namespace

class SdkTapAdRewardFaults : public ::testing::TestWithParam<RewardFault> {};

// Applies the fault to the taptap reward video alone, then plays one ad from load to close.
TEST_P(SdkTapAdRewardFaults, PlayAsConfigured) {
    auto settings = sdk_test::FastSettings();
    GetParam().apply(settings.taptap.rewardVideo);
    TapFixture tap(settings);
    EXPECT_EQ(tap.PlayReward(), GetParam().events);
}

namespace {

// Defined above the cases that use it, since objects in one source file are initialised in the
// order they are written.
const std::vector<std::string> kLoaded = {"OnRewardVideoAdLoad", "OnRewardVideoAdCached"};

// Puts the two load events in front of the given ones, for cases where loading works normally. For
// example, one event OnVideoError gives a list of three. The copy leaves kLoaded unchanged.
std::vector<std::string> Loaded(std::vector<std::string> more) {
    auto all = kLoaded;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

}  // namespace

// noFill and loadError end at the load with different codes, while renderError loads normally and
// fails on Show. closeBeforeReward brings OnSkippedVideo in place of completion and reward,
// whereas unverifiedReward still calls OnRewardVerify, with false and code 50001. A doubled
// callback follows directly on the first. twiceLoad spells out its list because the repeat falls
// between the two events that Loaded adds. A delayed reward arrives after OnAdClose, so code that
// settles the reward on close would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkTapAdRewardFaults,
    ::testing::Values(
        RewardFault{"none", [](auto&) {},
                    Loaded({"OnAdShow", "OnAdValidShow", "OnVideoComplete",
                            "OnRewardVerify(true,9,DoubleGold,0)", "OnAdClose"})},
        RewardFault{"noFill", [](auto& b) { b.noFill = true; }, {"OnError(20001)"}},
        RewardFault{"loadError", [](auto& b) { b.loadError = true; }, {"OnError(40000)"}},
        RewardFault{"renderError", [](auto& b) { b.renderError = true; }, Loaded({"OnVideoError"})},
        RewardFault{"closeBeforeReward", [](auto& b) { b.closeBeforeReward = true; },
                    Loaded({"OnAdShow", "OnAdValidShow", "OnSkippedVideo", "OnAdClose"})},
        RewardFault{"unverifiedReward", [](auto& b) { b.unverifiedReward = true; },
                    Loaded({"OnAdShow", "OnAdValidShow", "OnVideoComplete",
                            "OnRewardVerify(false,9,DoubleGold,50001)", "OnAdClose"})},
        RewardFault{"twiceReward", [](auto& b) { b.deliverTwice = "OnRewardVerify"; },
                    Loaded({"OnAdShow", "OnAdValidShow", "OnVideoComplete",
                            "OnRewardVerify(true,9,DoubleGold,0)",
                            "OnRewardVerify(true,9,DoubleGold,0)", "OnAdClose"})},
        RewardFault{"twiceLoad",
                    [](auto& b) { b.deliverTwice = "OnRewardVideoAdLoad"; },
                    {"OnRewardVideoAdLoad", "OnRewardVideoAdLoad", "OnRewardVideoAdCached",
                     "OnAdShow", "OnAdValidShow", "OnVideoComplete",
                     "OnRewardVerify(true,9,DoubleGold,0)", "OnAdClose"}},
        RewardFault{"delayedReward", [](auto& b) { b.delayCallback = "OnRewardVerify"; },
                    Loaded({"OnAdShow", "OnAdValidShow", "OnVideoComplete", "OnAdClose",
                            "OnRewardVerify(true,9,DoubleGold,0)"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows that the delay counts in stage time. After the video has ended, 11 s are still short of
// the 12 s delay; another 1.5 s make 12.5 and release the reward, well after the close.
TEST(SdkTapAd, DelayedCallbackWaitsForStageTime) {
    auto settings = sdk_test::FastSettings();
    settings.taptap.rewardVideo.delayCallback = "OnRewardVerify";
    settings.taptap.rewardVideo.delaySeconds = 12.0;
    TapFixture tap(settings);
    tap.stage->SetAutoClose(true);
    auto ad = tap.sdk.CreateRewardVideoAd(Request("SkipLevel"));
    auto listener = std::make_shared<RewardListener>(tap.recorder);
    ad->SetLoadListener(listener);
    ad->SetInteractionListener(listener);
    ad->Load();
    tap.Idle();
    ad->Show();
    tap.Idle();
    tap.Advance(6.0);
    tap.Advance(11.0);  // 11 s after the end: still held back
    EXPECT_EQ(tap.recorder.Events().back(), "OnAdClose");
    tap.Advance(1.5);
    EXPECT_EQ(tap.recorder.Events().back(), "OnRewardVerify(true,9,SkipLevel,0)");
}

TEST(SdkTapAd, DisposedAdCallsNothingMore) {
    auto settings = sdk_test::FastSettings();
    // Both ends are 30 so that the load cannot finish before Dispose is called right after it.
    settings.taptap.rewardVideo.loadDelayMinMs = settings.taptap.rewardVideo.loadDelayMaxMs = 30;
    TapFixture tap(settings);
    auto ad = tap.sdk.CreateRewardVideoAd(Request("AddGold"));
    ad->SetLoadListener(std::make_shared<RewardListener>(tap.recorder));
    ad->Load();
    ad->Dispose();
    // Waits until the cancelled load has been worked off; without this the list could be empty
    // just because it was read too early.
    tap.Idle();
    EXPECT_TRUE(tap.recorder.Events().empty());
    EXPECT_TRUE(ad->IsDisposed());
}

TEST(SdkTapAd, DisposingAShownVideoTakesItOffTheStage) {
    TapFixture tap;
    auto ad = tap.sdk.CreateRewardVideoAd(Request("AddGold"));
    auto listener = std::make_shared<RewardListener>(tap.recorder);
    ad->SetLoadListener(listener);
    ad->SetInteractionListener(listener);
    ad->Load();
    tap.Idle();
    ad->Show();
    tap.Idle();
    ASSERT_TRUE(tap.stage->Snapshot().video);
    // The snapshot is taken right after this with no wait in between, so Dispose has to remove the
    // video before it returns.
    ad->Dispose();
    EXPECT_FALSE(tap.stage->Snapshot().video);
    // Ten seconds would normally bring the valid show, completion, reward and close. OnAdShow
    // staying last proves that none of them was delivered.
    tap.Advance(10.0);
    EXPECT_EQ(tap.recorder.Events().back(), "OnAdShow");
}

// Show without a load is answered through the interaction listener rather than ignored, and puts
// nothing on the stage.
TEST(SdkTapAd, ShowBeforeLoadAnswersWithVideoError) {
    TapFixture tap;
    auto ad = tap.sdk.CreateRewardVideoAd(Request("AddGold"));
    ad->SetInteractionListener(std::make_shared<RewardListener>(tap.recorder));
    ad->Show();
    tap.Idle();
    EXPECT_EQ(tap.recorder.Events(), (std::vector<std::string>{"OnVideoError"}));
    EXPECT_FALSE(tap.stage->Snapshot().video);
}

// Destroys the SDK with two kinds of work open: a callback held back in stage time and a load
// still waiting in real time. The destructor must not wait for either.
TEST(SdkTapAd, DestructionWithPendingWorkDoesNotHang) {
    auto settings = sdk_test::FastSettings();
    settings.taptap.rewardVideo.delayCallback = "OnRewardVideoAdLoad";  // held on the stage
    settings.taptap.banner.loadDelayMinMs = settings.taptap.banner.loadDelayMaxMs = 600000;
    // The recorder, stage and ad are declared outside the block because they are used after the
    // SDK is gone.
    Recorder recorder;
    auto stage = std::make_shared<sdk::sim::AdStage>();
    std::shared_ptr<TapRewardVideoAd> ad;
    {
        TapAdSdk sdk(settings, stage);
        sdk.Init(Config(), std::make_shared<Controller>());
        ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait));
        ad = sdk.CreateRewardVideoAd(Request("AddGold"));
        ad->SetLoadListener(std::make_shared<RewardListener>(recorder));
        ad->Load();
        // OnRewardVideoAdLoad normally comes first, but it is held back here, so the cached event
        // shows that the load has run and the delayed callback is pending.
        ASSERT_TRUE(recorder.WaitFor("OnRewardVideoAdCached", sdk_test::kWait));
        auto banner = sdk.CreateBannerAd(Request("Banner_Setting"));
        banner->SetLoadListener(std::make_shared<BannerListener>(recorder));
        banner->Load();  // answers in ten minutes: still pending at destruction
    }
    stage->Advance(20.0);  // the held-back callback of the dead SDK is dropped
    ad->Load();            // an ad outliving its SDK does nothing
    ad->Show();
    // Neither the held-back callback, the banner nor the calls on the leftover ad may add an
    // event.
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"OnRewardVideoAdCached"}));
}

TEST(SdkTapAd, BannerShowsAtTheBottomAndReportsValidShow) {
    TapFixture tap;
    auto banner = tap.sdk.CreateBannerAd(Request("Banner_Setting"));
    auto listener = std::make_shared<BannerListener>(tap.recorder);
    banner->SetLoadListener(listener);
    banner->Load();
    tap.Idle();
    banner->SetBaseLine(1);
    banner->SetOffset(0);
    banner->SetInteractionListener(listener);
    banner->Show();
    tap.Idle();
    auto shot = tap.stage->Snapshot();
    ASSERT_EQ(shot.banners.size(), 1u);
    // The strip is 169 high and ends at the lower edge of the 1920 high screen, so its y is 1751.
    EXPECT_EQ(shot.banners[0].rect, (sdk::sim::Rect{0, 1920 - 169, 1080, 169}));
    EXPECT_FALSE(shot.banners[0].dislikeButton);
    tap.Advance(1.0);
    EXPECT_TRUE(tap.stage->ClickBanner(shot.banners[0].id));
    tap.Idle();
    banner->Dispose();
    // A second Dispose must change nothing and add no event.
    banner->Dispose();
    EXPECT_TRUE(tap.stage->Snapshot().banners.empty());
    EXPECT_EQ(tap.recorder.Events(), (std::vector<std::string>{"OnBannerAdLoad", "OnAdShow",
                                                               "OnAdValidShow", "OnAdClick"}));
}

TEST(SdkTapAd, BannerBaseLinePlacesTheStrip) {
    struct Case {
        int baseLine, offset, y;
    };
    for (const Case c :
         {Case{0, 0, 0}, Case{0, 40, 40}, Case{1, 0, 1751}, Case{1, 100, 1651}, Case{7, 0, 1751}}) {
        // A new fixture for each case keeps earlier banners off the stage, so the snapshot holds
        // just the one under test.
        TapFixture tap;
        auto banner = tap.sdk.CreateBannerAd(Request("Banner_Setting"));
        banner->Load();
        tap.Idle();
        banner->SetBaseLine(c.baseLine);
        banner->SetOffset(c.offset);
        banner->Show();
        tap.Idle();
        const auto shot = tap.stage->Snapshot();
        ASSERT_EQ(shot.banners.size(), 1u);
        EXPECT_EQ(shot.banners[0].rect.y, c.y) << c.baseLine << " " << c.offset;
    }
}

namespace {

// Like RewardFault, with the number of banners expected on the stage two seconds after Show, since
// a banner can fail without any callback.
struct BannerFault {
    const char* name;
    void (*apply)(sdk::sim::AdBehaviour&);
    std::vector<std::string> events;
    size_t onStage;
};

}  // namespace

class SdkTapAdBannerFaults : public ::testing::TestWithParam<BannerFault> {};

// Calls Show even when the load failed. The expected lists then hold only the load error, so a
// banner that is not loaded must ignore Show silently, unlike a reward video.
TEST_P(SdkTapAdBannerFaults, PlayAsConfigured) {
    auto settings = sdk_test::FastSettings();
    GetParam().apply(settings.taptap.banner);
    TapFixture tap(settings);
    auto banner = tap.sdk.CreateBannerAd(Request("Banner_Setting"));
    auto listener = std::make_shared<BannerListener>(tap.recorder);
    banner->SetLoadListener(listener);
    banner->SetInteractionListener(listener);
    banner->Load();
    tap.Idle();
    banner->Show();
    tap.Idle();
    tap.Advance(2.0);
    EXPECT_EQ(tap.stage->Snapshot().banners.size(), GetParam().onStage);
    banner->Dispose();  // before a held-back callback would arrive
    // Runs past the default delay. In the delayedValidShow case the held-back callback would come
    // due in this step, and Dispose must have dropped it.
    tap.Advance(20.0);
    EXPECT_EQ(tap.recorder.Events(), GetParam().events);
}

// renderError is the quiet case: the banner reports its load, but Show puts nothing on the stage
// and calls nothing. The last two cases do show a banner, and the fault touches only the report of
// its valid show.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkTapAdBannerFaults,
    ::testing::Values(
        BannerFault{"noFill", [](auto& b) { b.noFill = true; }, {"OnError(20001)"}, 0},
        BannerFault{"loadError", [](auto& b) { b.loadError = true; }, {"OnError(40000)"}, 0},
        BannerFault{"renderError", [](auto& b) { b.renderError = true; }, {"OnBannerAdLoad"}, 0},
        BannerFault{"twiceValidShow",
                    [](auto& b) { b.deliverTwice = "OnAdValidShow"; },
                    {"OnBannerAdLoad", "OnAdShow", "OnAdValidShow", "OnAdValidShow"},
                    1},
        BannerFault{"delayedValidShow",
                    [](auto& b) { b.delayCallback = "OnAdValidShow"; },
                    {"OnBannerAdLoad", "OnAdShow"},
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the answer to an upload; only the code of an error is kept, not its message.
struct UploadCallback : IUserActionCallback {
    explicit UploadCallback(Recorder& r) : rec(r) {}
    void OnSuccess() override { rec.Add("OnSuccess"); }
    void OnError(int code, const std::string&) override {
        rec.Add(fmt::format("OnError({})", code));
    }
    Recorder& rec;
};

// The actions come back from UploadedActions in the order given. In each entry the third value is
// the amount and the fourth is winStatus, so the second action has 1000 and true.
TEST(SdkTapAd, UserActionsAreKeptLocallyAndAnswered) {
    TapFixture tap;
    tap.sdk.UploadUserActions({{0, 1700000000000, 0, false}, {1, 1700000000000, 1000, true}},
                              std::make_shared<UploadCallback>(tap.recorder));
    tap.Idle();
    EXPECT_EQ(tap.recorder.Events(), (std::vector<std::string>{"OnSuccess"}));
    const auto uploaded = tap.sdk.UploadedActions();
    ASSERT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(uploaded[1].amount, 1000);
    EXPECT_TRUE(uploaded[1].winStatus);
}

// A failed upload is answered once with kUploadFailed, and its actions are not kept, so
// UploadedActions lists only what was accepted.
TEST(SdkTapAd, UserActionUploadFaultAnswersWithAnError) {
    auto settings = sdk_test::FastSettings();
    settings.taptap.uploadFails = true;
    TapFixture tap(settings);
    tap.sdk.UploadUserActions({{2, 1, 2000, false}},
                              std::make_shared<UploadCallback>(tap.recorder));
    tap.Idle();
    EXPECT_EQ(tap.recorder.Events(),
              (std::vector<std::string>{fmt::format("OnError({})", TapAdSdk::kUploadFailed)}));
    EXPECT_TRUE(tap.sdk.UploadedActions().empty());
}

// Repeated requests count again instead of being merged. The count is read without waiting, so it
// must be up to date when the call returns.
TEST(SdkTapAd, PermissionRequestsAreCounted) {
    TapFixture tap;
    tap.sdk.RequestPermissionIfNecessary();
    tap.sdk.RequestPermissionIfNecessary();
    EXPECT_EQ(tap.sdk.PermissionRequests(), 2);
}

// A user id set before Init is dropped, not stored for later. After Init the id is kept whole and
// readable through UserID, while the log may show neither it nor the token.
TEST(SdkTapTapCore, InitAndUserIdWithMaskedSecrets) {
    engine::LogCapture log;
    TapTapSdk core;
    core.SetUserID("early");
    EXPECT_FALSE(core.UserID());
    TapTapSdkOptions options;
    options.clientId = "clientIDclientID12";
    options.clientToken = "tokenSECRETtokenSECRETtokenSECRET1234567";
    options.channel = "TapTap";
    core.Init(options);
    EXPECT_TRUE(core.IsInitialized());
    core.SetUserID("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(core.UserID(), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(log.Contains("clientToken=to***"));
    // Searches for pieces rather than whole values, so a message that prints just half of the user
    // id or part of the token also fails.
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.message.find("tokenSECRET"), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find("0123456789abcdef"), std::string::npos) << record.message;
    }
}

}  // namespace taptap_test

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/mediation/ExpressBannerAd.h"
#include "sdk/mediation/ExpressBannerSize.h"
#include "sdk/mediation/MediationSdk.h"
#include "sdk/mediation/RewardVideoAd.h"
#include "sdk/sim/AdStage.h"
#include "sdk_recorder.h"

namespace mediation_test {

using namespace sdk::mediation;
using sdk_test::Recorder;

namespace {

// One object takes the load, reward and interaction callbacks, so their order across the three
// interfaces ends up in a single list. Error messages are left out of the text, and the tests
// compare codes only.
struct RewardListener : IRewardVideoAdListener,
                        IRewardAdInteractionListener,
                        ITTAdInteractionListener {
    explicit RewardListener(Recorder& r) : rec(r) {}
    void OnError(int code, const std::string&) override {
        rec.Add(fmt::format("OnError({})", code));
    }
    void OnRewardVideoAdLoad(const std::shared_ptr<RewardVideoAd>& loaded) override {
        // Kept so that the test can show the ad later, and so that the cached callback can be
        // compared with it. It stays null when the load fails, which callers have to check.
        ad = loaded;
        rec.Add("OnRewardVideoAdLoad");
    }
    void OnRewardVideoCached() override { rec.Add("OnRewardVideoCached()"); }
    void OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& cached) override {
        // Compares pointers: "(ad)" means the cached ad is the very object that was loaded
        // earlier, so the load callback has to come first.
        rec.Add(cached == ad ? "OnRewardVideoCached(ad)" : "OnRewardVideoCached(other)");
    }
    void OnAdShow() override { rec.Add("OnAdShow"); }
    void OnAdVideoBarClick() override { rec.Add("OnAdVideoBarClick"); }
    void OnAdClose() override { rec.Add("OnAdClose"); }
    void OnVideoComplete() override { rec.Add("OnVideoComplete"); }
    void OnVideoError() override { rec.Add("OnVideoError"); }
    void OnVideoSkip() override { rec.Add("OnVideoSkip"); }
    void OnRewardArrived(bool valid, int type,
                         const std::map<std::string, std::string>& extra) override {
        // at() throws when a key is absent, so the reward name and amount have to be present even
        // for a reward that is not valid.
        rec.Add(fmt::format("OnRewardArrived({},{},{},{})", valid, type, extra.at("rewardName"),
                            extra.at("rewardAmount")));
    }
    void OnAdEvent(int code, const std::map<std::string, std::string>& map) override {
        rec.Add(fmt::format("OnAdEvent({},{})", code, map.at("codeId")));
    }
    // A reference, not a copy: the recorder has to outlive the callbacks that may still reach this
    // listener.
    Recorder& rec;
    std::shared_ptr<RewardVideoAd> ad;
};

// The banner counterpart of RewardListener, with load, interaction and dislike callbacks in one
// list. OnAdShow and OnShow are different events: the first is the banner appearing, the second
// comes from the dislike dialog.
struct BannerListener : IExpressBannerAdListener,
                        IExpressBannerInteractionListener,
                        IDislikeInteractionCallback {
    explicit BannerListener(Recorder& r) : rec(r) {}
    void OnError(int code, const std::string&) override {
        rec.Add(fmt::format("OnError({})", code));
    }
    void OnBannerAdLoad(const std::shared_ptr<ExpressBannerAd>& loaded) override {
        ad = loaded;
        rec.Add("OnBannerAdLoad");
    }
    void OnAdShow() override { rec.Add("OnAdShow"); }
    void OnAdClicked() override { rec.Add("OnAdClicked"); }
    void OnAdViewRenderError(int code, const std::string&) override {
        rec.Add(fmt::format("OnAdViewRenderError({})", code));
    }
    void OnAdViewRenderSucc(float w, float h) override {
        // Whole floats are printed without a decimal point, so 360 by 108 reads "(360,108)" in the
        // expected lists.
        rec.Add(fmt::format("OnAdViewRenderSucc({},{})", w, h));
    }
    void onAdRemoved() override { rec.Add("onAdRemoved"); }
    void OnSelected(int position, const std::string& value, bool enforce) override {
        rec.Add(fmt::format("OnSelected({},{},{})", position, value, enforce));
    }
    void OnShow() override { rec.Add("OnShow"); }
    Recorder& rec;
    std::shared_ptr<ExpressBannerAd> ad;
};

SdkConfiguration Configuration() {
    SdkConfiguration config;
    config.appId = "1234567";
    config.appName = "Tezmo";
    // The text is passed through as it is; a later test expects exactly the same string back from
    // the SDK's configuration.
    config.mediationConfig.customLocalConfig = R"({"cypher":2,"message":"..."})";
    config.privacyConfiguration.canUseLocation = true;
    return config;
}

// The name and the amount of 9 come back in the reward callback, which is how "ReliveHero,9" gets
// into the expected events.
AdSlot RewardSlot(const std::string& name) {
    return AdSlot::Builder()
        .SetCodeId("123456789")
        .SetUserID("user")
        .SetOrientation(AdOrientation::Vertical)
        .SetRewardName(name)
        .SetRewardAmount(9)
        .Build();
}

// The size given here is in density-independent units, not pixels: 360 x 108 covers 1080 x 324
// pixels on the stage. LoadBanner sets the slide interval again on the loaded ad.
AdSlot BannerSlot(int width, int height) {
    return AdSlot::Builder()
        .SetCodeId("987654321")
        .SetSlideIntervalTime(30)
        .SetExpressViewAcceptedSize(static_cast<float>(width), static_cast<float>(height))
        .SetMediationAdSlot(MediationAdSlot{true, "scenario", "wx", true, true, 0.7f})
        .Build();
}

// A started SDK with its stage, recorder and listeners. Settings are handed over at construction,
// so a test that wants a fault must change them before making the fixture.
struct MediationFixture {
    explicit MediationFixture(sdk::sim::AdSettings settings = sdk_test::FastSettings())
        : stage(std::make_shared<sdk::sim::AdStage>()), sdk(settings, stage) {
        sdk.Init(Configuration());
        sdk.Start([this](bool ok, const std::string& message) {
            recorder.Add(fmt::format("Start({})", ok));
        });
        // The answer to Start arrives on the worker. Waiting before Clear keeps "Start(true)" out
        // of the test's own events; clearing first could let it slip in afterwards.
        Idle();
        recorder.Clear();
    }
    // The test listeners keep their ads as the game's adapter does, and the ads keep their
    // listeners: disposing breaks the cycle.
    ~MediationFixture() {
        for (auto& listener : rewardListeners) {
            // The ad is null when its load failed, as in the noFill and loadError cases.
            if (listener->ad) listener->ad->Dispose();
        }
        for (auto& listener : bannerListeners) {
            if (listener->ad) listener->ad->Dispose();
        }
    }
    // ASSERT needs a function returning void, and on a timeout it leaves just Idle: the failure is
    // recorded, but the calling test goes on.
    void Idle() { ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait)); }
    // Moves the stage on by the given seconds, then waits, so callbacks set off by the step are
    // recorded when this returns.
    void Advance(double seconds) {
        stage->Advance(seconds);
        Idle();
    }
    std::shared_ptr<RewardListener> MakeRewardListener() {
        rewardListeners.push_back(std::make_shared<RewardListener>(recorder));
        return rewardListeners.back();
    }

    // Plays one reward ad from load to close and returns the events, whatever fault is set. Auto
    // close stands in for a player pressing the button. Only the reward listener is attached, so
    // unlike the in-order test these lists hold no OnAdEvent. When the load fails there is no ad
    // to show, and the list ends with the error.
    std::vector<std::string> PlayReward() {
        stage->SetAutoClose(true);
        auto listener = MakeRewardListener();
        sdk.CreateAdLoader()->LoadRewardVideoAd(RewardSlot("ReliveHero"), listener);
        Idle();
        if (listener->ad) {
            listener->ad->SetRewardAdInteractionListener(listener);
            listener->ad->ShowRewardVideoAd();
        }
        Idle();
        // Together the steps move the stage on by 23 seconds, enough for the video to finish, the
        // ad to close and a delayed reward to arrive, as the expected lists show.
        Advance(10.0);
        Advance(13.0);
        return recorder.Events();
    }

    // Loads a banner and shows it at the top left corner. The listeners are attached before
    // ShowExpressAd so that the first render and show callbacks are not missed. After a failed
    // load the listener is still returned, with a null ad, so tests check that before using it.
    std::shared_ptr<BannerListener> LoadBanner() {
        bannerListeners.push_back(std::make_shared<BannerListener>(recorder));
        auto listener = bannerListeners.back();
        sdk.CreateAdLoader()->LoadExpressBannerAd(BannerSlot(360, 108), listener);
        Idle();
        if (listener->ad) {
            listener->ad->SetSlideIntervalTime(30000);
            listener->ad->SetExpressInteractionListener(listener);
            listener->ad->SetDislikeCallback(listener);
            listener->ad->ShowExpressAd(0, 0);
        }
        Idle();
        return listener;
    }

    // Declared before sdk on purpose: members are built in this order, and the SDK's constructor
    // is given the stage.
    std::shared_ptr<sdk::sim::AdStage> stage;
    MediationSdk sdk;
    Recorder recorder;
    std::vector<std::shared_ptr<RewardListener>> rewardListeners;
    std::vector<std::shared_ptr<BannerListener>> bannerListeners;
};

// What a successful reward load reports: the ad first, then the cached callback in both its forms,
// without and with the ad.
const std::vector<std::string> kLoaded = {"OnRewardVideoAdLoad", "OnRewardVideoCached()",
                                          "OnRewardVideoCached(ad)"};

// Puts the load events in front of the given ones, so the fault table spells out just what happens
// after loading. kLoaded itself is copied and stays as it is.
std::vector<std::string> Loaded(std::vector<std::string> more) {
    auto all = kLoaded;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

}  // namespace

TEST(SdkMediation, StartAnswersOnTheWorkerAndMakesTheSdkReady) {
    auto stage = std::make_shared<sdk::sim::AdStage>();
    MediationSdk sdk(sdk_test::FastSettings(), stage);
    Recorder recorder;
    EXPECT_FALSE(sdk.IsSdkReady());
    sdk.Init(Configuration());
    sdk.Start([&](bool ok, const std::string&) { recorder.Add(fmt::format("Start({})", ok)); });
    ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait));
    EXPECT_TRUE(sdk.IsSdkReady());
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"Start(true)"}));
    // The callback's thread is the SDK's worker and not the test's, so code in such callbacks must
    // not assume the main thread.
    EXPECT_EQ(recorder.Threads().at(0), sdk.WorkerThreadId());
    EXPECT_NE(recorder.Threads().at(0), std::this_thread::get_id());
    ASSERT_TRUE(sdk.Configuration());
    EXPECT_EQ(sdk.Configuration()->mediationConfig.customLocalConfig,
              R"({"cypher":2,"message":"..."})");
}

TEST(SdkMediation, StartFailsWithoutInitOrWithTheFault) {
    auto settings = sdk_test::FastSettings();
    settings.mediation.initFails = true;
    // Two ways to fail. The first pass uses good settings but skips Init; the second calls Init
    // with the fault set. Either way Start answers once, with false, and the SDK stays not ready.
    for (const bool init : {false, true}) {
        MediationSdk sdk(init ? settings : sdk_test::FastSettings(),
                         std::make_shared<sdk::sim::AdStage>());
        Recorder recorder;
        if (init) sdk.Init(Configuration());
        sdk.Start([&](bool ok, const std::string&) { recorder.Add(fmt::format("Start({})", ok)); });
        ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait));
        EXPECT_FALSE(sdk.IsSdkReady());
        EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"Start(false)"}));
    }
}

TEST(SdkMediation, RewardVideoPlaysThroughInOrder) {
    MediationFixture fixture;
    auto listener = fixture.MakeRewardListener();
    fixture.sdk.CreateAdLoader()->LoadRewardVideoAd(RewardSlot("ReliveHero"), listener);
    fixture.Idle();
    ASSERT_TRUE(listener->ad);
    EXPECT_EQ(fixture.recorder.Events(), kLoaded);
    fixture.recorder.Clear();
    listener->ad->SetRewardAdInteractionListener(listener);
    listener->ad->SetAdInteractionListener(listener);
    listener->ad->ShowRewardVideoAd();
    fixture.Idle();
    ASSERT_TRUE(fixture.stage->Snapshot().video);
    EXPECT_EQ(fixture.stage->Snapshot().video->network, "mediation");
    EXPECT_TRUE(fixture.stage->ClickVideo());
    // Five seconds are enough for the video to complete. The reward is already due then, so
    // closing by hand afterwards gives OnVideoComplete and OnRewardArrived before OnAdClose, with
    // no OnVideoSkip.
    fixture.Advance(5.0);
    EXPECT_TRUE(fixture.stage->ClickClose());
    fixture.Idle();
    EXPECT_EQ(fixture.recorder.Events(),
              (std::vector<std::string>{"OnAdShow", "OnAdEvent(1,123456789)", "OnAdVideoBarClick",
                                        "OnVideoComplete", "OnRewardArrived(true,0,ReliveHero,9)",
                                        "OnAdClose"}));
    for (const auto& id : fixture.recorder.Threads())
        EXPECT_EQ(id, fixture.sdk.WorkerThreadId());
}

TEST(SdkMediation, EcpmRecordsDescribeTheLoad) {
    MediationFixture fixture;
    auto listener = fixture.MakeRewardListener();
    fixture.sdk.CreateAdLoader()->LoadRewardVideoAd(RewardSlot("AddGold"), listener);
    fixture.Idle();
    ASSERT_TRUE(listener->ad);
    auto manager = listener->ad->GetMediationManager();
    // No price is known for the show until the ad has been shown, while the best price is there as
    // soon as it is loaded.
    EXPECT_FALSE(manager.GetShowEcpm());
    ASSERT_TRUE(manager.GetBestEcpm());
    EXPECT_EQ(manager.GetBestEcpm()->slotId, "123456789");
    EXPECT_EQ(manager.GetMultiBiddingEcpm().size(), 2u);
    EXPECT_EQ(manager.GetCacheList().size(), 1u);
    ASSERT_EQ(manager.GetAdLoadInfo().size(), 2u);
    // The second entry failed with 20001, the code the noFill cases report, yet the load as a
    // whole succeeded: one source without an ad does not fail the request.
    EXPECT_EQ(manager.GetAdLoadInfo()[1].errCode, 20001);
    listener->ad->ShowRewardVideoAd();
    fixture.Idle();
    // The manager is fetched again after the show, so the test does not rely on the earlier one
    // picking up the change.
    manager = listener->ad->GetMediationManager();
    ASSERT_TRUE(manager.GetShowEcpm());
    EXPECT_EQ(manager.GetShowEcpm()->ecpm, manager.GetBestEcpm()->ecpm);
}

namespace {

// One row of the fault table: how to change the behaviour and the full list of events that must
// follow. apply is a plain function pointer, so the lambdas in the table cannot capture anything.
struct RewardFault {
    const char* name;
    void (*apply)(sdk::sim::AdBehaviour&);
    std::vector<std::string> events;
};

}  // namespace

class SdkMediationRewardFaults : public ::testing::TestWithParam<RewardFault> {};

TEST_P(SdkMediationRewardFaults, PlayAsConfigured) {
    auto settings = sdk_test::FastSettings();
    // Applied to the settings before the fixture is built, because the SDK takes them in its
    // constructor.
    GetParam().apply(settings.mediation.rewardVideo);
    MediationFixture fixture(settings);
    EXPECT_EQ(fixture.PlayReward(), GetParam().events);
}

// Some results are easy to get wrong. An early close gives OnVideoSkip and no reward. An
// unverified reward still arrives, with valid set to false. Doubling OnRewardVideoCached repeats
// both of its forms. A delayed reward comes after OnAdClose, so a close alone does not prove that
// nothing was earned.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkMediationRewardFaults,
    ::testing::Values(
        RewardFault{"none", [](auto&) {},
                    Loaded({"OnAdShow", "OnVideoComplete", "OnRewardArrived(true,0,ReliveHero,9)",
                            "OnAdClose"})},
        RewardFault{"noFill", [](auto& b) { b.noFill = true; }, {"OnError(20001)"}},
        RewardFault{"loadError", [](auto& b) { b.loadError = true; }, {"OnError(40000)"}},
        RewardFault{"renderError", [](auto& b) { b.renderError = true; }, Loaded({"OnVideoError"})},
        RewardFault{"closeBeforeReward", [](auto& b) { b.closeBeforeReward = true; },
                    Loaded({"OnAdShow", "OnVideoSkip", "OnAdClose"})},
        RewardFault{"unverifiedReward", [](auto& b) { b.unverifiedReward = true; },
                    Loaded({"OnAdShow", "OnVideoComplete", "OnRewardArrived(false,0,ReliveHero,9)",
                            "OnAdClose"})},
        RewardFault{"twiceReward", [](auto& b) { b.deliverTwice = "OnRewardArrived"; },
                    Loaded({"OnAdShow", "OnVideoComplete", "OnRewardArrived(true,0,ReliveHero,9)",
                            "OnRewardArrived(true,0,ReliveHero,9)", "OnAdClose"})},
        RewardFault{"twiceCached",
                    [](auto& b) { b.deliverTwice = "OnRewardVideoCached"; },
                    {"OnRewardVideoAdLoad", "OnRewardVideoCached()", "OnRewardVideoCached()",
                     "OnRewardVideoCached(ad)", "OnRewardVideoCached(ad)", "OnAdShow",
                     "OnVideoComplete", "OnRewardArrived(true,0,ReliveHero,9)", "OnAdClose"}},
        RewardFault{"delayedReward", [](auto& b) { b.delayCallback = "OnRewardArrived"; },
                    Loaded({"OnAdShow", "OnVideoComplete", "OnAdClose",
                            "OnRewardArrived(true,0,ReliveHero,9)"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither Init nor Start has run. The request is still answered, with one OnError carrying 40001,
// so a caller waiting for its callback is not left hanging.
TEST(SdkMediation, LoadBeforeStartFails) {
    MediationSdk sdk(sdk_test::FastSettings(), std::make_shared<sdk::sim::AdStage>());
    Recorder recorder;
    sdk.CreateAdLoader()->LoadRewardVideoAd(RewardSlot("AddGold"),
                                            std::make_shared<RewardListener>(recorder));
    ASSERT_TRUE(sdk.WaitIdle(sdk_test::kWait));
    EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"OnError(40001)"}));
}

TEST(SdkMediation, ExpressBannerShowsRotatesAndIsDisliked) {
    MediationFixture fixture;
    auto listener = fixture.LoadBanner();
    ASSERT_TRUE(listener->ad);
    EXPECT_EQ(listener->ad->SlideIntervalTime(), 30000);
    auto shot = fixture.stage->Snapshot();
    ASSERT_EQ(shot.banners.size(), 1u);
    EXPECT_EQ(shot.banners[0].network, "mediation");
    EXPECT_EQ(shot.banners[0].rect, (sdk::sim::Rect{0, 0, 1080, 324}));  // 360 x 108 at 480 dpi
    ASSERT_TRUE(shot.banners[0].dislikeButton);
    EXPECT_TRUE(fixture.stage->ClickBanner(shot.banners[0].id));
    fixture.Idle();
    // The interval was set to 30000 milliseconds, so 30 seconds bring exactly one change: creative
    // goes from 0 to 1 and a second OnAdShow is recorded after the click.
    fixture.Advance(30.0);
    EXPECT_EQ(fixture.stage->Snapshot().banners.at(0).creative, 1);
    // The id from the first snapshot still works after the change of creative, so it names the
    // banner and not what it shows.
    EXPECT_TRUE(fixture.stage->Dislike(shot.banners[0].id));
    fixture.Idle();
    EXPECT_TRUE(fixture.stage->Snapshot().banners.empty());
    EXPECT_EQ(
        fixture.recorder.Events(),
        (std::vector<std::string>{
            "OnBannerAdLoad", "OnAdViewRenderSucc(360,108)", "OnAdShow", "OnAdClicked", "OnAdShow",
            "OnShow", fmt::format("OnSelected(0,{},false)", ExpressBannerAd::kDislikeReason),
            "onAdRemoved"}));
}

TEST(SdkMediation, ExpressBannerDisposeTakesItOffAndSilencesIt) {
    MediationFixture fixture;
    auto listener = fixture.LoadBanner();
    ASSERT_TRUE(listener->ad);
    listener->ad->UploadDislikeEvent("clicked");
    EXPECT_EQ(listener->ad->UploadedDislikes(), 1);
    listener->ad->Dispose();
    // Checked without waiting for the worker: the banner has to be off the stage by the time
    // Dispose returns.
    EXPECT_TRUE(fixture.stage->Snapshot().banners.empty());
    const auto before = fixture.recorder.Events();
    // 60 seconds would cover two changes of creative, each with an OnAdShow, if the banner were
    // still running.
    fixture.Advance(60.0);
    EXPECT_EQ(fixture.recorder.Events(), before);
}

TEST(SdkMediation, SlideIntervalIsClamped) {
    MediationFixture fixture;
    auto listener = fixture.LoadBanner();
    ASSERT_TRUE(listener->ad);
    struct Case {
        int asked, kept;
    };
    // Zero and negative values become 0 and are not raised to the minimum. Other values are held
    // between 10000 and 180000, so 5000 becomes 10000 and 999999 becomes 180000.
    for (const Case c :
         {Case{0, 0}, Case{-5, 0}, Case{5000, 10000}, Case{30000, 30000}, Case{999999, 180000}}) {
        listener->ad->SetSlideIntervalTime(c.asked);
        EXPECT_EQ(listener->ad->SlideIntervalTime(), c.kept) << c.asked;
    }
}

namespace {

// The same kind of row as RewardFault, but applied to the banner's behaviour; here too the lambdas
// must be free of captures.
struct BannerFault {
    const char* name;
    void (*apply)(sdk::sim::AdBehaviour&);
    std::vector<std::string> events;
};

}  // namespace

class SdkMediationBannerFaults : public ::testing::TestWithParam<BannerFault> {};

TEST_P(SdkMediationBannerFaults, PlayAsConfigured) {
    auto settings = sdk_test::FastSettings();
    GetParam().apply(settings.mediation.banner);
    MediationFixture fixture(settings);
    fixture.LoadBanner();
    // 13 seconds stay well below the 30 second interval, so a second OnAdShow in a list comes from
    // the fault and not from a change of creative.
    fixture.Advance(13.0);
    EXPECT_EQ(fixture.recorder.Events(), GetParam().events);
}

// With renderError the load itself still succeeds and the failure comes afterwards as
// OnAdViewRenderError, so OnBannerAdLoad does not yet mean a visible banner. delayedShow expects
// the usual list: the callback comes late, but within the 13 seconds and once.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkMediationBannerFaults,
    ::testing::Values(
        BannerFault{"noFill", [](auto& b) { b.noFill = true; }, {"OnError(20001)"}},
        BannerFault{"loadError", [](auto& b) { b.loadError = true; }, {"OnError(40000)"}},
        BannerFault{"renderError",
                    [](auto& b) { b.renderError = true; },
                    {"OnBannerAdLoad", "OnAdViewRenderError(40002)"}},
        BannerFault{"twiceShow",
                    [](auto& b) { b.deliverTwice = "OnAdShow"; },
                    {"OnBannerAdLoad", "OnAdViewRenderSucc(360,108)", "OnAdShow", "OnAdShow"}},
        BannerFault{"delayedShow",
                    [](auto& b) { b.delayCallback = "OnAdShow"; },
                    {"OnBannerAdLoad", "OnAdViewRenderSucc(360,108)", "OnAdShow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdkMediation, DestructionWithPendingLoadDoesNotHang) {
    auto settings = sdk_test::FastSettings();
    // Equal limits fix the delay at 600000 ms, ten minutes, so the load is certain to be pending
    // when the SDK is destroyed.
    settings.mediation.rewardVideo.loadDelayMinMs = 600000;
    settings.mediation.rewardVideo.loadDelayMaxMs = 600000;
    // Declared outside the block, like the loader, so that both outlive the SDK and a late
    // callback would still have somewhere to be recorded.
    Recorder recorder;
    auto loaderKept = std::shared_ptr<AdLoader>();
    {
        MediationSdk sdk(settings, std::make_shared<sdk::sim::AdStage>());
        sdk.Init(Configuration());
        // A null callback is allowed; the start simply goes unanswered. There is no wait for idle
        // here, since that would mean waiting for the load.
        sdk.Start(nullptr);
        loaderKept = sdk.CreateAdLoader();
        loaderKept->LoadRewardVideoAd(RewardSlot("AddGold"),
                                      std::make_shared<RewardListener>(recorder));
    }
    // The loader is used after its SDK is gone. The call must return without touching the
    // destroyed SDK and without calling the listener, not even with an error, as the empty event
    // list below confirms.
    loaderKept->LoadRewardVideoAd(RewardSlot("AddGold"),
                                  std::make_shared<RewardListener>(recorder));
    EXPECT_TRUE(recorder.Events().empty());
}

namespace {

// Screen width in pixels and density on one side, the expected banner size in density-independent
// units on the other.
struct SizeCase {
    int widthPx;
    float dpi;
    int width;
    int height;
};

}  // namespace

class SdkExpressBannerSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SdkExpressBannerSize, FollowsTheScreen) {
    const auto c = GetParam();
    const auto size = ExpressBannerSize::ForScreen(c.widthPx, c.dpi);
    EXPECT_EQ(size.width, c.width) << c.widthPx << " @ " << c.dpi;
    EXPECT_EQ(size.height, c.height) << c.widthPx << " @ " << c.dpi;
}

// Width is pixels divided by dpi / 160, and height is three tenths of it, both cut to whole
// numbers: 1440 at 560 dpi gives 1440 / 3.5 = 411.4, so 411, and 123.4, so 123. A density of zero
// or less counts as 160, which leaves 1080 unchanged, and a width of 0 gives an empty size.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkExpressBannerSize,
    ::testing::Values(SizeCase{1080, 480.0f, 360, 108}, SizeCase{720, 320.0f, 360, 108},
                      SizeCase{1440, 560.0f, 411, 123}, SizeCase{750, 326.0f, 368, 110},
                      SizeCase{1080, 160.0f, 1080, 324}, SizeCase{1080, 0.0f, 1080, 324},
                      SizeCase{1080, -240.0f, 1080, 324}, SizeCase{0, 480.0f, 0, 0}));

}  // namespace mediation_test

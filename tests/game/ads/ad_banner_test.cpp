/*
 * Drives the banner path of the ad service against simulated networks and checks the stage, the
 * banner counter and the two network adapters after each step. The counter picks the network: odd
 * values go to mediation, even ones to TapTap, and it moves on only when a banner has been shown.
 * Most tests play a banner, run frames until it reaches the stage, then dispose it or make it
 * fail. The remaining ones cover the size calculation, user action upload and the permission
 * request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestKit.h"
#include "advertise/GroMoreExpressBannerAd.h"
#include "engine/platform/Log.h"

namespace Tezmo::ads_test {
namespace {

// Gives each test a service that is already started. The base class is set up first because
// StartService builds on it.
class AdBannerTest : public AdServiceTest {
protected:
    void SetUp() override {
        AdServiceTest::SetUp();
        StartService();
    }
    // Static, so the captureless lambdas passed to RunUntil can call it.
    static size_t BannersOnStage() { return Runtime().Stage().Snapshot().banners.size(); }
};

// The four dialogs each show a banner while open and dispose it when they hide; the networks
// take turns after every banner shown.
TEST_F(AdBannerTest, TheFourDialogBannersShowAndAreDisposedWhenTheDialogHides) {
    const std::vector<std::string> dialogs = {
        AdPositionID::SPACE_BANNER_SETTING, AdPositionID::SPACE_BANNER_BATTLERESULT,
        AdPositionID::SPACE_BANNER_SKIPLEVEL, AdPositionID::SPACE_BANNER_RELIVEHERO};
    for (const auto& space : dialogs) {
        SCOPED_TRACE(space);
        // Read before the request so the wait below sees exactly one step up, whichever network
        // has the turn.
        const int count = Service().GetBannerCount();
        Service().PlayBannerAd(space);
        ASSERT_TRUE(RunUntil([&] { return Service().GetBannerCount() == count + 1; }));
        EXPECT_EQ(BannersOnStage(), 1u);

        // No frame runs between this call and the checks, so the disposal has to take effect
        // within the call. Both adapters are checked because either may have played this round.
        Service().DisposeBannerAd();
        EXPECT_EQ(BannersOnStage(), 0u);
        EXPECT_EQ(Service().TzTapADNManager()->_tapBannerAd, nullptr);
        EXPECT_EQ(Service().TzGroMoreManager()->mExpressBannerAd, nullptr);
        Service().DisposeBannerAd();  // twice is harmless
        Frames(10);
    }
    EXPECT_EQ(_bannerNetworks,
              (std::vector<std::string>{"mediation", "taptap", "mediation", "taptap"}));
    // The counter starts at 1 and four shown banners take it to 5.
    EXPECT_EQ(Service().GetBannerCount(), 5);
}

TEST_F(AdBannerTest, TheTapTapBannerKeepsItsBaseLineAndOffsetFromBeforeTheLoad) {
    Service().SetBannerCount(2);
    TzTapADNManager& tap = *Service().TzTapADNManager();
    tap.LoadBannerAd(AdPositionID::SPACE_BANNER_SETTING, 0, 40);
    // Checked before any frame runs: the placement is stored when the load is requested, not when
    // the banner arrives.
    EXPECT_EQ(tap.baseLine, 0);
    EXPECT_EQ(tap.offset, 40);
    ASSERT_TRUE(RunUntil([] { return BannersOnStage() == 1; }));
    const auto banner = Runtime().Stage().Snapshot().banners.front();
    EXPECT_EQ(banner.network, "taptap");
    EXPECT_EQ(banner.rect.y, 40) << "base line 0 is the top edge";
}

struct LateCase {
    const char* name;
    int count;
    bool loadAnswered;  // the load's answer already waits in the frame queue at dispose
};

class AdLateBannerTest : public AdBannerTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(AdLateBannerTest, ABannerArrivingAfterItsDialogClosedIsDisposedAndNotCounted) {
    Service().SetBannerCount(GetParam().count);
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SKIPLEVEL);
    // Waiting for the networks without running a frame leaves the answer queued, so the disposal
    // below gets in ahead of its delivery. Without the wait the load itself is still under way.
    if (GetParam().loadAnswered) {
        ASSERT_TRUE(Runtime().TapAd().WaitIdle(kIdleWait));
        ASSERT_TRUE(Runtime().Mediation().WaitIdle(kIdleWait));
    }
    Service().DisposeBannerAd();
    // Runs long enough for the late banner to be delivered; the checks would otherwise pass merely
    // because nothing had arrived yet.
    Settle(120);
    EXPECT_EQ(BannersOnStage(), 0u);
    EXPECT_TRUE(_bannerNetworks.empty());
    EXPECT_TRUE(_bannerReports.empty());
    EXPECT_EQ(Service().GetBannerCount(), GetParam().count);
}

// A count of 1 selects mediation and 2 selects TapTap. The names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothNetworks, AdLateBannerTest,
                         ::testing::Values(LateCase{"MediationLoading", 1, false},
                                           LateCase{"MediationAnswered", 1, true},
                                           LateCase{"TapTapLoading", 2, false},
                                           LateCase{"TapTapAnswered", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBannerTest, ABannerThatNeverDisplaysLeavesTheCounter) {
    auto settings = Settings();
    // Each network fails at a different stage: mediation while rendering, TapTap while loading.
    settings.mediation.banner.renderError = true;
    settings.taptap.banner.loadError = true;
    Apply(settings);
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    Settle(60);
    Service().DisposeBannerAd();
    // Hands the turn to TapTap, since a failed banner does not advance the counter by itself.
    Service().SetBannerCount(2);
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    Settle(60);
    EXPECT_EQ(Service().GetBannerCount(), 2);
    EXPECT_TRUE(_bannerReports.empty());
}

TEST_F(AdBannerTest, ADislikedBannerIsDisposedAtOnceAndTheNextIsLoadedFresh) {
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_BATTLERESULT);
    ASSERT_TRUE(RunUntil([] { return BannersOnStage() == 1; }));
    // Kept from before the dislike, because the manager's own field is null afterwards.
    const auto first = Service().TzGroMoreManager()->mExpressBannerAd;
    ASSERT_NE(first, nullptr);

    ASSERT_TRUE(Runtime().Stage().Dislike(Runtime().Stage().Snapshot().banners.front().id));
    Frames(3);
    EXPECT_EQ(Service().TzGroMoreManager()->mExpressBannerAd, nullptr);
    EXPECT_TRUE(first->IsDisposed());

    // An odd count brings mediation round again, so the same adapter has to create a second ad
    // object.
    Service().SetBannerCount(3);
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    ASSERT_TRUE(RunUntil([] { return BannersOnStage() == 1; }));
    EXPECT_NE(Service().TzGroMoreManager()->mExpressBannerAd, first);
}

TEST_F(AdBannerTest, ACarouselTurnDoesNotCountTheBannerAgain) {
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    ASSERT_TRUE(RunUntil([] { return Service().GetBannerCount() == 2; }));
    Frames(static_cast<int>(31.0f / kDelta));  // one 30 s carousel turn
    // The first display took the counter from 1 to 2; counting the carousel turn as well would
    // give 3.
    EXPECT_EQ(Service().GetBannerCount(), 2);
    EXPECT_EQ(_bannerReports.size(), 1u);
}

struct SizeCase {
    int widthPx;
    float dpi;
    int width;
    int height;
};

TEST(GroMoreExpressBannerAdTest, TheBannerSizeFollowsTheScreen) {
    // The width is the pixels divided by dpi / 160, and the height is three tenths of it: 1080 px
    // at 480 dpi is 1080 / 3 = 360 by 108. A dpi of zero or less leaves the pixels unscaled, and
    // 1440 / 3.5 = 411.4 ends as 411.
    const std::vector<SizeCase> cases = {{1080, 480.0f, 360, 108},
                                         {720, 320.0f, 360, 108},
                                         {1080, 0.0f, 1080, 324},
                                         {1080, -5.0f, 1080, 324},
                                         {1440, 560.0f, 411, 123}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widthPx << " px at " << c.dpi << " dpi");
        const auto size = GroMoreExpressBannerAd::BannerSize(c.widthPx, c.dpi);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST_F(AdBannerTest, TheExpressBannerAsksForTheScreenSize) {
    IdleLog log;
    Service().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    // The logged dpi is the scale factor 480 / 160 = 3, not the raw density.
    EXPECT_TRUE(log.Contains("express banner w: 360, h: 108, dpi: 3"));
    ASSERT_TRUE(RunUntil([] { return BannersOnStage() == 1; }));
    const auto ad = Service().TzGroMoreManager()->mExpressBannerAd;
    EXPECT_FLOAT_EQ(ad->Slot().ExpressWidth(), 360.0f);
    EXPECT_FLOAT_EQ(ad->Slot().ExpressHeight(), 108.0f);
    EXPECT_EQ(ad->Slot().CodeId(), "900000011");
    EXPECT_EQ(ad->SlideIntervalTime(), 30000);
}

TEST_F(AdBannerTest, UserActionsAreUploadedWithMillisecondTimes) {
    IdleLog log;
    // Taken before the upload, as a lower bound for every action's time.
    const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    Service().UploadUserAction();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("上报成功"); }, 60));
    const auto actions = Runtime().TapAd().UploadedActions();
    ASSERT_EQ(actions.size(), 3u);
    for (int32_t type = 0; type < 3; ++type) {
        EXPECT_EQ(actions[type].actionType, type);
        EXPECT_EQ(actions[type].amount, type * 1000);
        EXPECT_EQ(actions[type].winStatus, type == 1);
        EXPECT_GE(actions[type].actionTime, before);
        // A present-day time in seconds is below 2^32, about 4.29 billion, and a value cut to 32
        // bits cannot exceed it, so both mistakes fail here.
        EXPECT_GT(actions[type].actionTime, int64_t{1} << 32) << "64-bit milliseconds";
    }
}

TEST_F(AdBannerTest, PermissionsAreAskedOnceTheSdkRuns) {
    IdleLog log;
    Service().RequestPermission();
    // Checked with no frame in between, so the request must reach the network within the call, and
    // only once.
    EXPECT_EQ(Runtime().TapAd().PermissionRequests(), 1);
    EXPECT_TRUE(log.Contains("请求权限"));
}

}  // namespace
}  // namespace Tezmo::ads_test

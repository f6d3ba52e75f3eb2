#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/sim/AdStage.h"

using sdk::sim::AdStage;

namespace {

// The callbacks made by Spec capture this object, so it must stay in place while the stage may
// still call them.
struct VideoEvents {
    std::vector<std::string> events;

    // With the default values the video becomes closable only at its end, so a close always counts
    // as finished. Pass a smaller closable value to test an early close.
    AdStage::VideoSpec Spec(double seconds = 5.0, double closable = 5.0) {
        AdStage::VideoSpec spec;
        spec.network = "taptap";
        spec.title = "ReliveHero";
        spec.seconds = seconds;
        spec.closableAfter = closable;
        spec.validShowAfter = 1.0;
        spec.onValidShow = [this] { events.push_back("valid"); };
        spec.onClick = [this] { events.push_back("click"); };
        spec.onComplete = [this] { events.push_back("complete"); };
        spec.onClosed = [this](bool done) { events.push_back(done ? "closed" : "closed early"); };
        return spec;
    }
};

}  // namespace

// After 2 of 5 seconds, 3 remain and ClickClose is refused. At exactly 5 seconds the button
// appears, but the video stays until it is clicked.
TEST(SdkStage, VideoCountsDownAndOffersCloseWhenClosable) {
    AdStage stage;
    VideoEvents video;
    ASSERT_TRUE(stage.ShowVideo(video.Spec()));
    stage.Advance(2.0);
    auto shot = stage.Snapshot();
    ASSERT_TRUE(shot.video);
    EXPECT_EQ(shot.video->title, "ReliveHero");
    EXPECT_DOUBLE_EQ(shot.video->remainingSeconds, 3.0);
    EXPECT_FALSE(shot.video->closable);
    EXPECT_FALSE(shot.video->closeButton);
    EXPECT_FALSE(stage.ClickClose());
    stage.Advance(3.0);
    shot = stage.Snapshot();
    ASSERT_TRUE(shot.video);
    EXPECT_DOUBLE_EQ(shot.video->remainingSeconds, 0.0);
    ASSERT_TRUE(shot.video->closeButton);
    // The 90 by 90 button keeps 45 from the top and right edges of a 1080 wide screen, so x is
    // 945.
    EXPECT_EQ(*shot.video->closeButton, (sdk::sim::Rect{1080 - 90 - 45, 45, 90, 90}));
    EXPECT_TRUE(stage.ClickClose());
    EXPECT_FALSE(stage.Snapshot().video);
    EXPECT_EQ(video.events, (std::vector<std::string>{"valid", "complete", "closed"}));
}

TEST(SdkStage, HeadlessVideoClosesItselfAfterItsEnd) {
    AdStage stage;
    stage.SetAutoClose(true);
    VideoEvents video;
    ASSERT_TRUE(stage.ShowVideo(video.Spec()));
    // 4.9 stops just short of the 5 second end, and 0.2 more passes it.
    stage.Advance(4.9);
    EXPECT_TRUE(stage.Snapshot().video);
    stage.Advance(0.2);
    EXPECT_FALSE(stage.Snapshot().video);
    EXPECT_EQ(video.events, (std::vector<std::string>{"valid", "complete", "closed"}));
}

// The click at 0.5 s comes before the valid show at 1 s. At 2.5 s the video is closable but not
// over, so onComplete is never called and onClosed gets false.
TEST(SdkStage, EarlyCloseReportsAnUnfinishedVideo) {
    AdStage stage;
    VideoEvents video;
    ASSERT_TRUE(stage.ShowVideo(video.Spec(5.0, 2.0)));
    stage.Advance(0.5);
    EXPECT_TRUE(stage.ClickVideo());
    stage.Advance(2.0);
    EXPECT_TRUE(stage.ClickClose());
    EXPECT_EQ(video.events, (std::vector<std::string>{"click", "valid", "closed early"}));
}

TEST(SdkStage, OneVideoAtATime) {
    AdStage stage;
    VideoEvents first, second;
    const auto id = stage.ShowVideo(first.Spec());
    ASSERT_TRUE(id);
    // A refused video gives an empty id and leaves the first one in place.
    EXPECT_FALSE(stage.ShowVideo(second.Spec()));
    stage.RemoveVideo(*id);
    EXPECT_FALSE(stage.Snapshot().video);
    EXPECT_TRUE(first.events.empty());  // removal calls nothing
    EXPECT_TRUE(stage.ShowVideo(second.Spec()));
}

TEST(SdkStage, BannersReportValidShowClicksCarouselAndDislike) {
    AdStage stage;
    std::vector<std::string> events;
    AdStage::BannerSpec spec;
    spec.network = "mediation";
    spec.rect = {0, 0, 1080, 324};
    spec.dislikable = true;
    spec.validShowAfter = 1.0;
    spec.carouselSeconds = 30.0;
    spec.onValidShow = [&] { events.push_back("valid"); };
    spec.onClick = [&] { events.push_back("click"); };
    spec.onRotate = [&] { events.push_back("rotate"); };
    spec.onDislike = [&] { events.push_back("dislike"); };
    const auto id = stage.ShowBanner(spec);
    stage.Advance(0.5);
    EXPECT_TRUE(events.empty());
    // The two halves add up to exactly 1.0, so the valid show must fire on reaching its time, not
    // only after passing it.
    stage.Advance(0.5);
    EXPECT_TRUE(stage.ClickBanner(id));
    // One large step must not swallow rotations: 60 s at 30 s each gives two rotate calls and
    // moves the creative to 2.
    stage.Advance(60.0);
    auto shot = stage.Snapshot();
    ASSERT_EQ(shot.banners.size(), 1u);
    EXPECT_EQ(shot.banners[0].rect, (sdk::sim::Rect{0, 0, 1080, 324}));
    EXPECT_EQ(shot.banners[0].creative, 2);
    ASSERT_TRUE(shot.banners[0].dislikeButton);
    EXPECT_TRUE(stage.Dislike(id));
    EXPECT_TRUE(stage.Snapshot().banners.empty());
    EXPECT_FALSE(stage.ClickBanner(id));
    EXPECT_FALSE(stage.Dislike(id));
    EXPECT_EQ(events, (std::vector<std::string>{"valid", "click", "rotate", "rotate", "dislike"}));
}

// The button depends on dislikable, which is left at its default here. The callbacks are unset
// too, so showing and removing must work without them.
TEST(SdkStage, BannerWithoutDislikeButtonCannotBeDisliked) {
    AdStage stage;
    AdStage::BannerSpec spec;
    spec.rect = {0, 1751, 1080, 169};
    const auto id = stage.ShowBanner(spec);
    EXPECT_FALSE(stage.Dislike(id));
    EXPECT_FALSE(stage.Snapshot().banners.at(0).dislikeButton);
    stage.RemoveBanner(id);
    EXPECT_TRUE(stage.Snapshot().banners.empty());
}

// Timers fire by due time, not by order of creation: a at 1.0 comes before b at 2.0. With equal
// times, b comes before c because it was added first.
TEST(SdkStage, TimersFireInDueOrderAndCanBeCancelled) {
    AdStage stage;
    std::vector<std::string> fired;
    stage.After(2.0, [&] { fired.push_back("b"); });
    stage.After(1.0, [&] { fired.push_back("a"); });
    const auto cancelled = stage.After(1.5, [&] { fired.push_back("x"); });
    stage.After(2.0, [&] { fired.push_back("c"); });
    stage.CancelTimer(cancelled);
    stage.Advance(0.5);
    EXPECT_TRUE(fired.empty());
    stage.Advance(5.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
    // Steps of zero or less do not move the clock, so it stays at 0.5 + 5.0 = 5.5.
    stage.Advance(0.0);
    stage.Advance(-1.0);
    EXPECT_DOUBLE_EQ(stage.Now(), 5.5);
}

TEST(SdkStage, ScreenDensityOfZeroCountsAs160) {
    AdStage stage;
    stage.SetScreen(720, 1280, 0.0f);
    EXPECT_EQ(stage.ScreenWidth(), 720);
    EXPECT_FLOAT_EQ(stage.DensityDpi(), 160.0f);
}

TEST(SdkStage, WhatArrivesThroughARouteStartsOnlyWhenItsArrivalRuns) {
    auto stage = std::make_shared<AdStage>();
    std::vector<std::function<void()>> arrivals;
    stage->SetArrivalRoute([&](std::function<void()> arrival) { arrivals.push_back(arrival); });
    VideoEvents video;
    std::vector<std::string> timers;
    ASSERT_TRUE(stage->ShowVideo(video.Spec(2.0, 2.0)));
    const uint64_t banner = stage->ShowBanner(AdStage::BannerSpec{});
    stage->After(1.0, [&] { timers.push_back("timer"); });
    // Unseen, untimed and untouchable while on its way, yet it holds the one video place.
    stage->Advance(5.0);
    EXPECT_FALSE(stage->Snapshot().video);
    EXPECT_TRUE(stage->Snapshot().banners.empty());
    EXPECT_FALSE(stage->ClickVideo());
    EXPECT_FALSE(stage->ClickBanner(banner));
    EXPECT_FALSE(stage->ShowVideo(video.Spec()));
    EXPECT_TRUE(video.events.empty());
    EXPECT_TRUE(timers.empty());
    ASSERT_EQ(arrivals.size(), 3u);
    for (auto& arrival : arrivals)
        arrival();
    // Times count from the arrival.
    stage->Advance(0.5);
    EXPECT_TRUE(timers.empty());
    ASSERT_TRUE(stage->Snapshot().video);
    EXPECT_DOUBLE_EQ(stage->Snapshot().video->remainingSeconds, 1.5);
    EXPECT_EQ(stage->Snapshot().banners.size(), 1u);
    stage->Advance(0.5);
    EXPECT_EQ(timers, std::vector<std::string>{"timer"});
    EXPECT_EQ(video.events, std::vector<std::string>{"valid"});
}

TEST(SdkStage, AnArrivalForWhatWasTakenOffOrOutlivedItsStageDoesNothing) {
    auto stage = std::make_shared<AdStage>();
    std::vector<std::function<void()>> arrivals;
    stage->SetArrivalRoute([&](std::function<void()> arrival) { arrivals.push_back(arrival); });
    VideoEvents video;
    const auto id = stage->ShowVideo(video.Spec());
    ASSERT_TRUE(id);
    stage->RemoveVideo(*id);
    arrivals.front()();
    EXPECT_FALSE(stage->Snapshot().video);
    ASSERT_TRUE(stage->ShowVideo(video.Spec()));
    stage.reset();
    arrivals.back()();  // the stage is gone: nothing to reach
}

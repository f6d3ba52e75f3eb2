#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sdk::sim {

// A rectangle in screen pixels, origin at the top-left corner.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(int px, int py) const;
    bool operator==(const Rect&) const = default;
};

// A full-screen rewarded video as the player sees it.
struct VideoView {
    uint64_t id = 0;
    std::string network;  // "taptap" or "mediation"
    std::string title;    // the reward name the video was requested with
    double remainingSeconds = 0.0;
    bool closable = false;
    std::optional<Rect> closeButton;  // present once closable
};

// A banner strip as the player sees it.
struct BannerView {
    uint64_t id = 0;
    std::string network;
    Rect rect;
    std::optional<Rect> dislikeButton;  // banners that can be disliked show one
    int creative = 0;                   // moves on at every carousel turn
};

struct StageSnapshot {
    std::optional<VideoView> video;
    std::vector<BannerView> banners;
};

// What the simulated ad networks have on screen, shared by both networks and the host.
//
// Thread rules: the simulators add and remove ads from their worker threads; the host calls
// Advance, Snapshot and the input calls from the frame thread, once per frame. Everything is
// guarded by one mutex. The handlers in VideoSpec, BannerSpec and timers are called on the
// thread that called Advance or the input call, after the lock is released; the simulators'
// handlers only post work to their own worker, so SDK callbacks still arrive on the worker.
//
// Time on the stage is what the host feeds to Advance (real frame time in a window, the fixed
// delta when headless), so videos, valid displays, carousels and held-back callbacks run at
// the speed of the frames.
//
// What the simulators put on the stage from their threads (a video, a banner, a timer) starts
// at a frame, not at a moment of real time: once a host has given the stage a way to its
// frame thread (SetArrivalRoute), a new video, banner or timer waits unseen, untimed and
// untouchable until its arrival has come through that route. So a session that records what
// reached its frame thread, frame by frame, meets every ad at the same frame again.
class AdStage : public std::enable_shared_from_this<AdStage> {
public:
    struct VideoSpec {
        std::string network;
        std::string title;
        double seconds = 5.0;
        double closableAfter = 5.0;
        double validShowAfter = 1.0;
        std::optional<double> closeItselfAt;  // closes unfinished at this time (a fault)
        std::function<void()> onValidShow;
        std::function<void()> onClick;
        std::function<void()> onComplete;
        std::function<void(bool completed)> onClosed;
    };

    struct BannerSpec {
        std::string network;
        Rect rect;
        bool dislikable = false;
        double validShowAfter = 1.0;
        double carouselSeconds = 0.0;  // 0: no carousel
        std::function<void()> onValidShow;
        std::function<void()> onClick;
        std::function<void()> onDislike;  // the banner is already off the stage when called
        std::function<void()> onRotate;
    };

    AdStage() = default;
    AdStage(const AdStage&) = delete;
    AdStage& operator=(const AdStage&) = delete;

    // Screen size in pixels and density in dots per inch (<= 0 counts as 160).
    void SetScreen(int widthPx, int heightPx, float densityDpi);
    int ScreenWidth() const;
    int ScreenHeight() const;
    float DensityDpi() const;
    // A finished video closes by itself (headless hosts). Off by default.
    void SetAutoClose(bool autoClose);
    // How an arrival reaches the frame thread: `route` is handed the step that lets the new
    // video, banner or timer start. Without a route (the default) everything starts at once.
    // The stage must be owned by a shared_ptr once a route is set.
    using Route = std::function<void(std::function<void()>)>;
    void SetArrivalRoute(Route route);

    // --- frame thread ----------------------------------------------------------------------
    // Moves stage time on by `seconds` (values <= 0 do nothing).
    void Advance(double seconds);
    StageSnapshot Snapshot() const;
    // Presses the video's close button; false when there is none (not closable yet, no video).
    bool ClickClose();
    // Taps the video (its download bar); false when no video is shown.
    bool ClickVideo();
    bool ClickBanner(uint64_t bannerId);
    // Presses a banner's dislike button: the banner leaves the stage. False when it has none.
    bool Dislike(uint64_t bannerId);

    // --- simulators ----------------------------------------------------------------------
    // Puts a video on the stage; nothing when another video is already shown.
    std::optional<uint64_t> ShowVideo(VideoSpec spec);
    // Takes a video off without calling its handlers (the ad was disposed).
    void RemoveVideo(uint64_t videoId);
    // Ends an unfinished video as if closed before its end (calls onClosed(false)).
    void CloseVideo(uint64_t videoId);
    uint64_t ShowBanner(BannerSpec spec);
    void RemoveBanner(uint64_t bannerId);
    // Calls `task` once `seconds` of stage time have passed; returns an id for CancelTimer.
    uint64_t After(double seconds, std::function<void()> task);
    void CancelTimer(uint64_t timerId);
    double Now() const;

private:
    struct Video {
        uint64_t id = 0;
        VideoSpec spec;
        bool arrived = true;
        double elapsed = 0.0;
        bool validShown = false;
        bool completed = false;
    };
    struct Banner {
        uint64_t id = 0;
        BannerSpec spec;
        bool arrived = true;
        double elapsed = 0.0;
        bool validShown = false;
        double nextTurn = 0.0;
        int creative = 0;
    };
    struct Timer {
        uint64_t id = 0;
        double due = 0.0;  // until it arrives: the seconds it waits from its arrival
        bool arrived = true;
        std::function<void()> task;
    };
    using Calls = std::vector<std::function<void()>>;

    // Whether what is put on the stage now waits for its arrival; under the lock.
    bool ArrivesLater() const { return static_cast<bool>(_route); }
    // Sends the arrival of `id` along the route (without the lock held).
    void SendArrival(uint64_t id);
    void Arrive(uint64_t id);
    const Video* ArrivedVideoLocked() const;
    Banner* ArrivedBannerLocked(uint64_t bannerId);
    void AdvanceVideo(double seconds, Calls& calls);
    void AdvanceBanners(double seconds, Calls& calls);
    void TakeDueTimers(Calls& calls);
    void CloseLocked(bool completed, Calls& calls);
    Rect CloseButtonLocked() const;
    static void Run(Calls& calls);

    mutable std::mutex _mutex;
    int _width = 1080;
    int _height = 1920;
    float _dpi = 480.0f;
    bool _autoClose = false;
    Route _route;
    double _now = 0.0;
    uint64_t _nextId = 1;
    std::optional<Video> _video;
    std::vector<Banner> _banners;
    std::vector<Timer> _timers;
};

}  // namespace sdk::sim

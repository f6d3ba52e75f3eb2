#include "sdk/sim/AdStage.h"

#include <algorithm>

namespace sdk::sim {

namespace {

// Copies the handler and its arguments, so the queued call outlives the video or banner it came
// from. An empty handler is skipped.
template <class F, class... Args>
void Queue(std::vector<std::function<void()>>& calls, const F& handler, Args... args) {
    if (handler) calls.emplace_back([handler, args...] { handler(args...); });
}

}  // namespace

// The right and bottom edges lie outside: x 10 with width 5 covers 10 to 14, so adjoining
// rectangles never share a pixel.
bool Rect::Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
}

void AdStage::SetScreen(int widthPx, int heightPx, float densityDpi) {
    std::lock_guard lock(_mutex);
    _width = std::max(1, widthPx);
    _height = std::max(1, heightPx);
    _dpi = densityDpi > 0.0f ? densityDpi : 160.0f;
}

int AdStage::ScreenWidth() const {
    std::lock_guard lock(_mutex);
    return _width;
}

int AdStage::ScreenHeight() const {
    std::lock_guard lock(_mutex);
    return _height;
}

float AdStage::DensityDpi() const {
    std::lock_guard lock(_mutex);
    return _dpi;
}

void AdStage::SetAutoClose(bool autoClose) {
    std::lock_guard lock(_mutex);
    _autoClose = autoClose;
}

void AdStage::SetArrivalRoute(Route route) {
    std::lock_guard lock(_mutex);
    _route = std::move(route);
}

void AdStage::SendArrival(uint64_t id) {
    Route route;
    {
        std::lock_guard lock(_mutex);
        route = _route;
    }
    if (!route) return;
    route([weak = weak_from_this(), id] {
        if (auto stage = weak.lock()) stage->Arrive(id);
    });
}

void AdStage::Arrive(uint64_t id) {
    std::lock_guard lock(_mutex);
    if (_video && _video->id == id) _video->arrived = true;
    for (Banner& banner : _banners) {
        if (banner.id == id) banner.arrived = true;
    }
    for (Timer& timer : _timers) {
        if (timer.id != id || timer.arrived) continue;
        timer.arrived = true;
        timer.due += _now;
    }
}

const AdStage::Video* AdStage::ArrivedVideoLocked() const {
    return _video && _video->arrived ? &*_video : nullptr;
}

AdStage::Banner* AdStage::ArrivedBannerLocked(uint64_t bannerId) {
    auto it = std::find_if(_banners.begin(), _banners.end(),
                           [&](const Banner& b) { return b.id == bannerId && b.arrived; });
    return it == _banners.end() ? nullptr : &*it;
}

void AdStage::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0)) return;
    Calls calls;
    {
        std::lock_guard lock(_mutex);
        _now += seconds;
        AdvanceVideo(seconds, calls);
        AdvanceBanners(seconds, calls);
        TakeDueTimers(calls);
    }
    Run(calls);
}

void AdStage::AdvanceVideo(double seconds, Calls& calls) {
    if (!ArrivedVideoLocked()) return;
    Video& video = *_video;
    video.elapsed += seconds;
    if (!video.validShown && video.elapsed >= video.spec.validShowAfter) {
        video.validShown = true;
        Queue(calls, video.spec.onValidShow);
    }
    if (!video.completed && video.spec.closeItselfAt &&
        video.elapsed >= *video.spec.closeItselfAt) {
        CloseLocked(false, calls);
        return;
    }
    if (!video.completed && video.elapsed >= video.spec.seconds) {
        video.completed = true;
        Queue(calls, video.spec.onComplete);
    }
    if (video.completed && _autoClose) CloseLocked(true, calls);
}

void AdStage::AdvanceBanners(double seconds, Calls& calls) {
    for (Banner& banner : _banners) {
        if (!banner.arrived) continue;
        banner.elapsed += seconds;
        if (!banner.validShown && banner.elapsed >= banner.spec.validShowAfter) {
            banner.validShown = true;
            Queue(calls, banner.spec.onValidShow);
        }
        if (banner.spec.carouselSeconds <= 0.0) continue;
        while (banner.elapsed >= banner.nextTurn) {
            banner.nextTurn += banner.spec.carouselSeconds;
            ++banner.creative;
            Queue(calls, banner.spec.onRotate);
        }
    }
}

void AdStage::TakeDueTimers(Calls& calls) {
    std::vector<Timer> due;
    auto split = std::stable_partition(_timers.begin(), _timers.end(), [this](const Timer& t) {
        return !t.arrived || t.due > _now;
    });
    std::move(split, _timers.end(), std::back_inserter(due));
    _timers.erase(split, _timers.end());
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    for (Timer& timer : due)
        calls.push_back(std::move(timer.task));
}

// Needs _mutex held and a video present. The handler is copied first because reset destroys the
// spec that holds it.
void AdStage::CloseLocked(bool completed, Calls& calls) {
    const auto onClosed = _video->spec.onClosed;
    _video.reset();
    Queue(calls, onClosed, completed);
}

// A 1080 px wide screen gives size 90, left edge 945 and top 45, a margin of half a button.
Rect AdStage::CloseButtonLocked() const {
    const int size = std::max(48, _width / 12);
    return Rect{_width - size - size / 2, size / 2, size, size};
}

StageSnapshot AdStage::Snapshot() const {
    std::lock_guard lock(_mutex);
    StageSnapshot snapshot;
    if (ArrivedVideoLocked()) {
        VideoView view;
        view.id = _video->id;
        view.network = _video->spec.network;
        view.title = _video->spec.title;
        view.remainingSeconds = std::max(0.0, _video->spec.seconds - _video->elapsed);
        view.closable = _video->elapsed >= _video->spec.closableAfter;
        if (view.closable) view.closeButton = CloseButtonLocked();
        snapshot.video = view;
    }
    for (const Banner& banner : _banners) {
        if (!banner.arrived) continue;
        BannerView view{banner.id, banner.spec.network, banner.spec.rect, std::nullopt,
                        banner.creative};
        if (banner.spec.dislikable) {
            const int size = std::max(24, banner.spec.rect.height / 4);
            view.dislikeButton = Rect{banner.spec.rect.x + banner.spec.rect.width - size,
                                      banner.spec.rect.y, size, size};
        }
        snapshot.banners.push_back(view);
    }
    return snapshot;
}

bool AdStage::ClickClose() {
    Calls calls;
    {
        std::lock_guard lock(_mutex);
        const Video* video = ArrivedVideoLocked();
        if (!video || video->elapsed < video->spec.closableAfter) return false;
        CloseLocked(_video->completed, calls);
    }
    Run(calls);
    return true;
}

bool AdStage::ClickVideo() {
    Calls calls;
    {
        std::lock_guard lock(_mutex);
        const Video* video = ArrivedVideoLocked();
        if (!video) return false;
        Queue(calls, video->spec.onClick);
    }
    Run(calls);
    return true;
}

bool AdStage::ClickBanner(uint64_t bannerId) {
    Calls calls;
    {
        std::lock_guard lock(_mutex);
        const Banner* banner = ArrivedBannerLocked(bannerId);
        if (!banner) return false;
        Queue(calls, banner->spec.onClick);
    }
    Run(calls);
    return true;
}

bool AdStage::Dislike(uint64_t bannerId) {
    Calls calls;
    {
        std::lock_guard lock(_mutex);
        const Banner* banner = ArrivedBannerLocked(bannerId);
        if (!banner || !banner->spec.dislikable) return false;
        Queue(calls, banner->spec.onDislike);
        std::erase_if(_banners, [&](const Banner& b) { return b.id == bannerId; });
    }
    Run(calls);
    return true;
}

std::optional<uint64_t> AdStage::ShowVideo(VideoSpec spec) {
    uint64_t id = 0;
    {
        std::lock_guard lock(_mutex);
        if (_video) return std::nullopt;  // one on screen, or one on its way there
        id = _nextId++;
        _video = Video{id, std::move(spec), !ArrivesLater()};
    }
    SendArrival(id);
    return id;
}

// Removes without calling onClosed, unlike CloseVideo. The id check keeps a late call for an old
// video from taking down its successor.
void AdStage::RemoveVideo(uint64_t videoId) {
    std::lock_guard lock(_mutex);
    if (_video && _video->id == videoId) _video.reset();
}

void AdStage::CloseVideo(uint64_t videoId) {
    Calls calls;
    {
        std::lock_guard lock(_mutex);
        if (!_video || _video->id != videoId) return;
        CloseLocked(_video->completed, calls);
    }
    Run(calls);
}

uint64_t AdStage::ShowBanner(BannerSpec spec) {
    uint64_t id = 0;
    {
        std::lock_guard lock(_mutex);
        id = _nextId++;
        Banner banner{id, std::move(spec), !ArrivesLater()};
        banner.nextTurn = banner.spec.carouselSeconds;
        _banners.push_back(std::move(banner));
    }
    SendArrival(id);
    return id;
}

void AdStage::RemoveBanner(uint64_t bannerId) {
    std::lock_guard lock(_mutex);
    std::erase_if(_banners, [&](const Banner& b) { return b.id == bannerId; });
}

uint64_t AdStage::After(double seconds, std::function<void()> task) {
    uint64_t id = 0;
    {
        std::lock_guard lock(_mutex);
        id = _nextId++;
        const bool later = ArrivesLater();
        const double wait = std::max(0.0, seconds);
        _timers.push_back(Timer{id, later ? wait : _now + wait, !later, std::move(task)});
    }
    SendArrival(id);
    return id;
}

// Has no effect once Advance has taken the timer, even if its task has yet to run.
void AdStage::CancelTimer(uint64_t timerId) {
    std::lock_guard lock(_mutex);
    std::erase_if(_timers, [&](const Timer& t) { return t.id == timerId; });
}

double AdStage::Now() const {
    std::lock_guard lock(_mutex);
    return _now;
}

// Call it with _mutex released, since handlers may lock it again through the stage's methods.
void AdStage::Run(Calls& calls) {
    for (auto& call : calls) {
        if (call) call();
    }
}

}  // namespace sdk::sim

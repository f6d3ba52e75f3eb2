#include "sdk/mediation/ExpressBannerAd.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "sdk/sim/AdErrors.h"

namespace sdk::mediation {

ExpressBannerAd::ExpressBannerAd(AdSlot slot, sim::AdBehaviour behaviour,
                                 std::weak_ptr<sim::NetworkSim> network, std::string sender)
    : _slot(std::move(slot)),
      _behaviour(std::move(behaviour)),
      _network(std::move(network)),
      _sender(std::move(sender)),
      _manager(MediationManager::ForLoad(_slot.CodeId(), "expressBanner")) {}

// Takes down the banner of an ad that is dropped without Dispose; after Dispose or a dislike the
// id is 0 and nothing is removed here.
ExpressBannerAd::~ExpressBannerAd() {
    if (auto network = _network.lock(); network && _bannerId != 0) {
        network->Stage().RemoveBanner(_bannerId);
    }
}

void ExpressBannerAd::SetSlideIntervalTime(int milliseconds) {
    // Zero and below must bypass the clamp, which would raise them to 10000 and turn the carousel
    // on. So 5000 gives 10000, 200000 gives 180000 and -1 gives 0, each with a warning, while 0
    // passes silently.
    int interval =
        milliseconds <= 0 ? 0 : std::clamp(milliseconds, kMinSlideIntervalMs, kMaxSlideIntervalMs);
    if (milliseconds < 0 || interval != milliseconds) {
        engine::Log::Warning("[Mediation sim] carousel interval {} ms out of range; {} ms used",
                             milliseconds, interval);
    }
    std::lock_guard lock(_mutex);
    _slideIntervalMs = interval;
}

int ExpressBannerAd::SlideIntervalTime() const {
    std::lock_guard lock(_mutex);
    return _slideIntervalMs;
}

void ExpressBannerAd::SetExpressInteractionListener(
    std::shared_ptr<IExpressBannerInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _listener = std::move(listener);
}

void ExpressBannerAd::SetDislikeCallback(std::shared_ptr<IDislikeInteractionCallback> callback) {
    std::lock_guard lock(_mutex);
    _dislike = std::move(callback);
}

void ExpressBannerAd::SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener) {
    std::lock_guard lock(_mutex);
    _downloadListener = std::move(listener);
}

void ExpressBannerAd::SetAdInteractionListener(std::shared_ptr<ITTAdInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _eventListener = std::move(listener);
}

void ExpressBannerAd::ShowExpressAd(int x, int y) {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[Mediation sim] the SDK has shut down; banner show ignored");
        return;
    }
    if (_gate.IsClosed()) return;
    {
        std::lock_guard lock(_mutex);
        if (_shown) {
            engine::Log::Warning("[Mediation sim] express banner shown twice; ignored");
            return;
        }
        _shown = true;
    }
    network->Post([self = shared_from_this(), x, y] { self->StartShowing(x, y); },
                  sim::NetworkSim::kAtOnce, _sender);
}

void ExpressBannerAd::StartShowing(int x, int y) {
    auto network = _network.lock();
    // Checked again because the ad may have been disposed between the post and this task.
    if (!network || _gate.IsClosed()) return;
    using Listener = IExpressBannerInteractionListener;
    // Leaves before MarkShown and ShowBanner, so a failed render has no show record and puts
    // nothing on stage.
    if (_behaviour.renderError) {
        Emit<Listener>("OnAdViewRenderError", &ExpressBannerAd::_listener, [](Listener& l) {
            l.OnAdViewRenderError(sim::AdErrors::kRenderFailed, sim::AdErrors::kRenderFailedText);
        });
        return;
    }
    // Built before the lock is taken: MakeBannerSpec calls SlideIntervalTime, which locks the same
    // non-recursive mutex and would deadlock inside the block below.
    auto spec = MakeBannerSpec(*network, x, y);
    {
        std::lock_guard lock(_mutex);
        _manager.MarkShown();
    }
    const float width = _slot.ExpressWidth();
    const float height = _slot.ExpressHeight();
    Emit<Listener>("OnAdViewRenderSucc", &ExpressBannerAd::_listener,
                   [width, height](Listener& l) { l.OnAdViewRenderSucc(width, height); });
    Emit<Listener>("OnAdShow", &ExpressBannerAd::_listener, [](Listener& l) { l.OnAdShow(); });
    const uint64_t id = network->Stage().ShowBanner(std::move(spec));
    std::lock_guard lock(_mutex);
    _bannerId = id;
}

sim::AdStage::BannerSpec ExpressBannerAd::MakeBannerSpec(sim::NetworkSim& network, int x, int y) {
    const float scale = network.Stage().DensityDpi() / 160.0f;
    std::weak_ptr<ExpressBannerAd> weak = weak_from_this();
    sim::AdStage::BannerSpec spec;
    spec.network = network.Network();
    spec.rect = sim::Rect{x, y, static_cast<int>(std::lround(_slot.ExpressWidth() * scale)),
                          static_cast<int>(std::lround(_slot.ExpressHeight() * scale))};
    spec.dislikable = true;
    spec.validShowAfter = network.Presentation().validShowSeconds;
    spec.carouselSeconds = SlideIntervalTime() / 1000.0;
    spec.onClick = network.Relay(
        [weak] {
            if (auto ad = weak.lock()) {
                ad->Emit<IExpressBannerInteractionListener>(
                    "OnAdClicked", &ExpressBannerAd::_listener, [](auto& l) { l.OnAdClicked(); });
            }
        },
        _sender);
    spec.onRotate = network.Relay(
        [weak] {
            if (auto ad = weak.lock()) ad->OnStageRotate();
        },
        _sender);
    spec.onDislike = network.Relay(
        [weak] {
            if (auto ad = weak.lock()) ad->OnStageDisliked();
        },
        _sender);
    return spec;
}

void ExpressBannerAd::OnStageRotate() {
    Emit<IExpressBannerInteractionListener>("OnAdShow", &ExpressBannerAd::_listener,
                                            [](auto& l) { l.OnAdShow(); });
}

void ExpressBannerAd::OnStageDisliked() {
    {
        // Zeroing the id first tells Dispose and the destructor that this banner needs no removal,
        // even if one of the callbacks below disposes the ad.
        std::lock_guard lock(_mutex);
        _bannerId = 0;
    }
    using Dislike = IDislikeInteractionCallback;
    Emit<Dislike>("OnShow", &ExpressBannerAd::_dislike, [](Dislike& d) { d.OnShow(); });
    Emit<Dislike>("OnSelected", &ExpressBannerAd::_dislike,
                  [](Dislike& d) { d.OnSelected(0, kDislikeReason, false); });
    Emit<IExpressBannerInteractionListener>("onAdRemoved", &ExpressBannerAd::_listener,
                                            [](auto& l) { l.onAdRemoved(); });
}

void ExpressBannerAd::UploadDislikeEvent(const std::string& reason) {
    std::lock_guard lock(_mutex);
    ++_uploadedDislikes;
    engine::Log::Info("[Mediation sim] dislike recorded: {}", reason);
}

int ExpressBannerAd::UploadedDislikes() const {
    std::lock_guard lock(_mutex);
    return _uploadedDislikes;
}

// The gate closes first, so that listener calls still queued are stopped before the listeners are
// released. Swapping the id out under the lock makes a second Dispose find 0 and skip the removal,
// and the stage is called after the lock is released.
void ExpressBannerAd::Dispose() {
    _gate.Close();
    uint64_t bannerId = 0;
    {
        std::lock_guard lock(_mutex);
        std::swap(bannerId, _bannerId);
        _listener.reset();
        _dislike.reset();
        _downloadListener.reset();
        _eventListener.reset();
    }
    auto network = _network.lock();
    if (network && bannerId != 0) network->Stage().RemoveBanner(bannerId);
}

// Returns a copy, so a report fetched before the show stays without a show record; fetch it again
// afterwards.
MediationManager ExpressBannerAd::GetMediationManager() const {
    std::lock_guard lock(_mutex);
    return _manager;
}

template <class Listener>
void ExpressBannerAd::Emit(std::string_view name, std::shared_ptr<Listener> ExpressBannerAd::*slot,
                           std::function<void(Listener&)> call) {
    auto network = _network.lock();
    if (!network) return;
    auto self = shared_from_this();
    network->Emit(
        _behaviour, name,
        [self, slot, call = std::move(call)] {
            self->_gate.Run([&] {
                std::shared_ptr<Listener> listener;
                {
                    std::lock_guard lock(self->_mutex);
                    listener = (*self).*slot;
                }
                if (listener) call(*listener);
            });
        },
        _sender);
}

}  // namespace sdk::mediation

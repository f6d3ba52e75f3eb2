#include "sdk/taptap/TapRewardVideoAd.h"

#include "engine/platform/Log.h"
#include "sdk/sim/AdErrors.h"

namespace sdk::taptap {

TapRewardVideoAd::TapRewardVideoAd(AdRequest request, std::weak_ptr<sim::NetworkSim> network,
                                   std::string sender)
    : _request(std::move(request)), _network(std::move(network)), _sender(std::move(sender)) {}

// Covers an ad released while its video is still on the stage. After a close or a Dispose the id
// is 0 and nothing is removed.
TapRewardVideoAd::~TapRewardVideoAd() {
    if (auto network = _network.lock(); network && _videoId != 0) {
        network->Stage().RemoveVideo(_videoId);
    }
}

void TapRewardVideoAd::SetLoadListener(std::shared_ptr<IRewardVideoAdLoadListener> listener) {
    std::lock_guard lock(_mutex);
    _loadListener = std::move(listener);
}

void TapRewardVideoAd::SetInteractionListener(
    std::shared_ptr<IRewardVideoInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _interactionListener = std::move(listener);
}

void TapRewardVideoAd::Load() {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[TapAd sim] the SDK has shut down; reward video load ignored");
        return;
    }
    if (_gate.IsClosed()) return;
    {
        std::lock_guard lock(_mutex);
        if (_state == State::Loading || _state == State::Showing) {
            engine::Log::Warning("[TapAd sim] reward video load ignored (disposed or busy)");
            return;
        }
        _state = State::Loading;
        _behaviour = network->Settings().rewardVideo;
    }
    const auto delay = network->LoadDelay(network->Settings().rewardVideo);
    auto self = shared_from_this();
    network->Post([self] { self->FinishLoad(); }, delay, _sender);
}

void TapRewardVideoAd::FinishLoad() {
    auto network = _network.lock();
    if (!network) return;
    // Uses the behaviour stored by Load, not the current settings.
    if (auto error = network->LoadFailure(_behaviour)) {
        {
            std::lock_guard lock(_mutex);
            _state = State::Failed;
        }
        EmitLoad("OnError", [error = *error](IRewardVideoAdLoadListener& listener) {
            listener.OnError(error.code, error.message);
        });
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _state = State::Loaded;
    }
    auto self = shared_from_this();
    // A successful load raises two events, loaded and then cached. The state is already Loaded by
    // then, so a listener may call Show from either one.
    EmitLoad("OnRewardVideoAdLoad",
             [self](IRewardVideoAdLoadListener& listener) { listener.OnRewardVideoAdLoad(self); });
    EmitLoad("OnRewardVideoAdCached", [self](IRewardVideoAdLoadListener& listener) {
        listener.OnRewardVideoAdCached(self);
    });
}

void TapRewardVideoAd::Show() {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[TapAd sim] the SDK has shut down; reward video show ignored");
        return;
    }
    if (_gate.IsClosed()) return;
    {
        std::lock_guard lock(_mutex);
        if (_state != State::Loaded) {
            engine::Log::Warning("[TapAd sim] reward video shown before it has loaded");
            EmitInteraction("OnVideoError",
                            [self = shared_from_this()](auto& l) { l.OnVideoError(self); });
            return;
        }
        _state = State::Showing;
    }
    auto self = shared_from_this();
    network->Post([self] { self->StartShowing(); }, sim::NetworkSim::kAtOnce, _sender);
}

void TapRewardVideoAd::StartShowing() {
    auto network = _network.lock();
    if (!network) return;
    auto self = shared_from_this();
    // Shared ending for both failures below. Finished means the ad needs a new Load before it can
    // be shown again.
    auto error = [this, self] {
        {
            std::lock_guard lock(_mutex);
            _state = State::Finished;
        }
        EmitInteraction("OnVideoError", [self](auto& l) { l.OnVideoError(self); });
    };
    // Checked before OnAdShow is queued, so a render failure gives OnVideoError alone. When the
    // stage is occupied, further down, the listener gets OnAdShow first and OnVideoError after it.
    if (_behaviour.renderError) {
        engine::Log::Warning("[TapAd sim] reward video failed to render");
        error();
        return;
    }
    if (_gate.IsClosed()) return;
    // OnAdShow is queued before the video is on the stage, so nothing the stage reports can
    // overtake it.
    EmitInteraction("OnAdShow", [self](auto& l) { l.OnAdShow(self); });
    const auto id = network->Stage().ShowVideo(MakeVideoSpec(*network));
    if (!id) {
        engine::Log::Warning("[TapAd sim] another video is on screen; this one cannot play");
        error();
        return;
    }
    std::lock_guard lock(_mutex);
    _videoId = *id;
}

sim::AdStage::VideoSpec TapRewardVideoAd::MakeVideoSpec(sim::NetworkSim& network) {
    const auto presentation = network.Presentation();
    std::weak_ptr<TapRewardVideoAd> weak = weak_from_this();
    auto relay = [&network, weak, this](void (TapRewardVideoAd::*step)()) {
        return network.Relay(
            [weak, step] {
                if (auto ad = weak.lock()) ((*ad).*step)();
            },
            _sender);
    };
    sim::AdStage::VideoSpec spec;
    spec.network = network.Network();
    spec.title = _request.RewardName();
    spec.seconds = presentation.videoSeconds;
    spec.closableAfter = presentation.closableAfterSeconds;
    spec.validShowAfter = presentation.validShowSeconds;
    if (_behaviour.closeBeforeReward) spec.closeItselfAt = presentation.videoSeconds * 0.5;
    spec.onValidShow = relay(&TapRewardVideoAd::OnStageValidShow);
    spec.onClick = relay(&TapRewardVideoAd::OnStageClick);
    spec.onComplete = relay(&TapRewardVideoAd::OnStageComplete);
    auto closed = [&network, weak, this](bool completed) {
        return network.Relay(
            [weak, completed] {
                if (auto ad = weak.lock()) ad->OnStageClosed(completed);
            },
            _sender);
    };
    spec.onClosed = [whole = closed(true), cut = closed(false)](bool completed) {
        completed ? whole() : cut();
    };
    return spec;
}

void TapRewardVideoAd::OnStageValidShow() {
    EmitInteraction("OnAdValidShow",
                    [self = shared_from_this()](auto& l) { l.OnAdValidShow(self); });
}

void TapRewardVideoAd::OnStageClick() {
    EmitInteraction("OnAdClick", [self = shared_from_this()](auto& l) { l.OnAdClick(self); });
}

// Completion is announced before the reward. An unverified reward still carries its name and
// amount, with verified false and code 50001, so a listener must check the flag before it grants
// anything.
void TapRewardVideoAd::OnStageComplete() {
    auto self = shared_from_this();
    EmitInteraction("OnVideoComplete", [self](auto& l) { l.OnVideoComplete(self); });
    const bool verified = !_behaviour.unverifiedReward;
    const int code = verified ? 0 : kRewardNotVerified;
    const std::string msg = verified ? "" : "reward not verified";
    EmitInteraction("OnRewardVerify", [self, verified, code, msg](auto& l) {
        l.OnRewardVerify(self, verified, self->_request.RewardAmount(), self->_request.RewardName(),
                         code, msg);
    });
}

void TapRewardVideoAd::OnStageClosed(bool completed) {
    {
        std::lock_guard lock(_mutex);
        _state = State::Finished;
        // The stage has closed the video itself, so clearing the id keeps Dispose and the
        // destructor from removing it again.
        _videoId = 0;
    }
    auto self = shared_from_this();
    // A video cut short reports the skip before the close; OnAdClose comes in both cases and is
    // the last event of a playback that reached the stage.
    if (!completed) EmitInteraction("OnSkippedVideo", [self](auto& l) { l.OnSkippedVideo(self); });
    EmitInteraction("OnAdClose", [self](auto& l) { l.OnAdClose(self); });
}

// Shuts the gate before anything else, so queued callbacks no longer reach the game, then drops
// the listeners, which may themselves hold the ad. RemoveVideo runs after the lock is released, so
// a close report from the stage could take the mutex.
void TapRewardVideoAd::Dispose() {
    _gate.Close();
    uint64_t videoId = 0;
    {
        std::lock_guard lock(_mutex);
        std::swap(videoId, _videoId);
        _state = State::Finished;
        _loadListener.reset();
        _interactionListener.reset();
    }
    auto network = _network.lock();
    if (network && videoId != 0) network->Stage().RemoveVideo(videoId);
}

bool TapRewardVideoAd::IsLoaded() const {
    std::lock_guard lock(_mutex);
    return _state == State::Loaded;
}

void TapRewardVideoAd::Emit(std::string_view name, std::function<void()> body) {
    auto network = _network.lock();
    if (!network) return;
    auto self = shared_from_this();
    network->Emit(
        _behaviour, name, [self, body = std::move(body)] { self->_gate.Run(body); }, _sender);
}

void TapRewardVideoAd::EmitLoad(std::string_view name,
                                std::function<void(IRewardVideoAdLoadListener&)> call) {
    Emit(name, [this, call = std::move(call)] {
        std::shared_ptr<IRewardVideoAdLoadListener> listener;
        {
            // Only the copy is made under the lock. The listener then runs without it and may call
            // Show or IsLoaded on this ad; the copy also keeps it alive if it is replaced during
            // the call.
            std::lock_guard lock(_mutex);
            listener = _loadListener;
        }
        if (listener) call(*listener);
    });
}

void TapRewardVideoAd::EmitInteraction(std::string_view name,
                                       std::function<void(IRewardVideoInteractionListener&)> call) {
    Emit(name, [this, call = std::move(call)] {
        std::shared_ptr<IRewardVideoInteractionListener> listener;
        {
            std::lock_guard lock(_mutex);
            listener = _interactionListener;
        }
        if (listener) call(*listener);
    });
}

}  // namespace sdk::taptap

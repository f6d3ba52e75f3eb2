#include "sdk/mediation/RewardVideoAd.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/platform/Log.h"

namespace sdk::mediation {

namespace {

// One atomic counter serves all ads, so ids do not repeat within a run: the first is
// simtx-000000000001, the 26th, in hex, simtx-00000000001a.
std::string NextTransactionId() {
    static std::atomic<uint64_t> counter{0};
    return fmt::format("simtx-{:012x}", ++counter);
}

}  // namespace

RewardVideoAd::RewardVideoAd(AdSlot slot, sim::AdBehaviour behaviour,
                             std::weak_ptr<sim::NetworkSim> network, std::string sender)
    : _slot(std::move(slot)),
      _behaviour(std::move(behaviour)),
      _network(std::move(network)),
      _sender(std::move(sender)),
      _manager(MediationManager::ForLoad(_slot.CodeId(), "rewardVideo")) {}

// The stage's handlers hold weak references, so an ad can die while its video plays; a nonzero
// _videoId marks that case.
RewardVideoAd::~RewardVideoAd() {
    if (auto network = _network.lock(); network && _videoId != 0) {
        network->Stage().RemoveVideo(_videoId);
    }
}

void RewardVideoAd::SetRewardAdInteractionListener(
    std::shared_ptr<IRewardAdInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _listener = std::move(listener);
}

void RewardVideoAd::SetAgainRewardAdInteractionListener(
    std::shared_ptr<IRewardAdInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _againListener = std::move(listener);
}

void RewardVideoAd::SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener) {
    std::lock_guard lock(_mutex);
    _downloadListener = std::move(listener);
}

void RewardVideoAd::SetAdInteractionListener(std::shared_ptr<ITTAdInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _eventListener = std::move(listener);
}

void RewardVideoAd::SetRewardPlayAgainController(
    std::shared_ptr<IRewardAdPlayAgainController> controller) {
    std::lock_guard lock(_mutex);
    _playAgain = std::move(controller);
}

void RewardVideoAd::ShowRewardVideoAd() {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[Mediation sim] the SDK has shut down; reward video show ignored");
        return;
    }
    if (_gate.IsClosed()) return;
    {
        std::lock_guard lock(_mutex);
        if (_state != State::Ready) {
            engine::Log::Warning("[Mediation sim] reward video shown twice");
            Emit("OnVideoError", [](auto& l) { l.OnVideoError(); });
            return;
        }
        _state = State::Showing;
    }
    network->Post([self = shared_from_this()] { self->StartShowing(); }, sim::NetworkSim::kAtOnce,
                  _sender);
}

void RewardVideoAd::StartShowing() {
    auto network = _network.lock();
    if (!network || _gate.IsClosed()) return;
    auto fail = [this](const char* why) {
        engine::Log::Warning("[Mediation sim] {}", why);
        {
            std::lock_guard lock(_mutex);
            _state = State::Finished;
        }
        Emit("OnVideoError", [](auto& l) { l.OnVideoError(); });
    };
    if (_behaviour.renderError) {
        fail("reward video failed to render");
        return;
    }
    const auto presentation = network->Presentation();
    std::weak_ptr<RewardVideoAd> weak = weak_from_this();
    auto relay = [&network, weak, this](void (RewardVideoAd::*step)()) {
        return network->Relay(
            [weak, step] {
                if (auto ad = weak.lock()) ((*ad).*step)();
            },
            _sender);
    };
    auto closed = [&network, weak, this](bool completed) {
        return network->Relay(
            [weak, completed] {
                if (auto ad = weak.lock()) ad->OnStageClosed(completed);
            },
            _sender);
    };
    sim::AdStage::VideoSpec spec;
    spec.network = network->Network();
    spec.title = _slot.RewardName();
    spec.seconds = presentation.videoSeconds;
    spec.closableAfter = presentation.closableAfterSeconds;
    spec.validShowAfter = presentation.validShowSeconds;
    if (_behaviour.closeBeforeReward) spec.closeItselfAt = presentation.videoSeconds * 0.5;
    spec.onClick = relay(&RewardVideoAd::OnStageClick);
    spec.onComplete = relay(&RewardVideoAd::OnStageComplete);
    spec.onClosed = [whole = closed(true), cut = closed(false)](bool completed) {
        completed ? whole() : cut();
    };
    {
        std::lock_guard lock(_mutex);
        _manager.MarkShown();
    }
    // Queued before the video is on the stage, so nothing the stage reports can overtake it.
    Emit("OnAdShow", [](auto& l) { l.OnAdShow(); });
    EmitEvent(ITTAdInteractionListener::kEventShow);
    const auto id = network->Stage().ShowVideo(std::move(spec));
    if (!id) {
        fail("another video is on screen; this one cannot play");
        return;
    }
    std::lock_guard lock(_mutex);
    _videoId = *id;
}

void RewardVideoAd::OnStageClick() {
    Emit("OnAdVideoBarClick", [](auto& l) { l.OnAdVideoBarClick(); });
}

void RewardVideoAd::OnStageComplete() {
    Emit("OnVideoComplete", [](auto& l) { l.OnVideoComplete(); });
    // An unverified reward is still delivered, with the flag false; the listener has to check it
    // before paying out.
    const bool valid = !_behaviour.unverifiedReward;
    const std::map<std::string, std::string> extra = {
        {"rewardName", _slot.RewardName()},
        {"rewardAmount", std::to_string(_slot.RewardAmount())},
        {"userId", _slot.UserID()},
        {"transId", NextTransactionId()}};
    // The map is captured by value, so a delayed or repeated delivery carries the same transId.
    Emit("OnRewardArrived", [valid, extra](auto& l) {
        l.OnRewardArrived(valid, IRewardAdInteractionListener::kRewardTypeDefault, extra);
    });
}

void RewardVideoAd::OnStageClosed(bool completed) {
    {
        std::lock_guard lock(_mutex);
        _state = State::Finished;
        // Zero tells Dispose and the destructor that nothing is left on the stage.
        _videoId = 0;
    }
    if (!completed) Emit("OnVideoSkip", [](auto& l) { l.OnVideoSkip(); });
    Emit("OnAdClose", [](auto& l) { l.OnAdClose(); });
}

// The id is swapped out under the lock, so a repeated call finds 0 and removes nothing.
// RemoveVideo runs no handler, so disposing of a playing ad brings no OnAdClose.
void RewardVideoAd::Dispose() {
    _gate.Close();
    uint64_t videoId = 0;
    {
        std::lock_guard lock(_mutex);
        std::swap(videoId, _videoId);
        _state = State::Finished;
        _listener.reset();
        _againListener.reset();
        _downloadListener.reset();
        _eventListener.reset();
        _playAgain.reset();
    }
    auto network = _network.lock();
    if (network && videoId != 0) network->Stage().RemoveVideo(videoId);
}

MediationManager RewardVideoAd::GetMediationManager() const {
    std::lock_guard lock(_mutex);
    return _manager;
}

void RewardVideoAd::Emit(std::string_view name,
                         std::function<void(IRewardAdInteractionListener&)> call) {
    auto network = _network.lock();
    if (!network) return;
    auto self = shared_from_this();
    network->Emit(
        _behaviour, name,
        [self, call = std::move(call)] {
            self->_gate.Run([&] {
                std::shared_ptr<IRewardAdInteractionListener> listener;
                {
                    std::lock_guard lock(self->_mutex);
                    listener = self->_listener;
                }
                if (listener) call(*listener);
            });
        },
        _sender);
}

void RewardVideoAd::EmitEvent(int code) {
    auto network = _network.lock();
    if (!network) return;
    auto self = shared_from_this();
    std::map<std::string, std::string> map = {{"codeId", _slot.CodeId()}};
    if (const auto show = _manager.GetShowEcpm()) map["requestId"] = show->requestId;
    network->Emit(
        _behaviour, "OnAdEvent",
        [self, code, map] {
            self->_gate.Run([&] {
                std::shared_ptr<ITTAdInteractionListener> listener;
                {
                    std::lock_guard lock(self->_mutex);
                    listener = self->_eventListener;
                }
                if (listener) listener->OnAdEvent(code, map);
            });
        },
        _sender);
}

}  // namespace sdk::mediation

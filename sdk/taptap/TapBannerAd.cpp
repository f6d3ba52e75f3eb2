#include "sdk/taptap/TapBannerAd.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace sdk::taptap {

TapBannerAd::TapBannerAd(AdRequest request, std::weak_ptr<sim::NetworkSim> network,
                         std::string sender)
    : _request(std::move(request)), _network(std::move(network)), _sender(std::move(sender)) {}

// An id of 0 means nothing is on the stage. Dispose resets the id to 0, so a banner disposed
// earlier is not removed a second time here.
TapBannerAd::~TapBannerAd() {
    if (auto network = _network.lock(); network && _bannerId != 0) {
        network->Stage().RemoveBanner(_bannerId);
    }
}

void TapBannerAd::SetLoadListener(std::shared_ptr<IBannerAdLoadListener> listener) {
    std::lock_guard lock(_mutex);
    _loadListener = std::move(listener);
}

void TapBannerAd::SetInteractionListener(std::shared_ptr<IBannerInteractionListener> listener) {
    std::lock_guard lock(_mutex);
    _interactionListener = std::move(listener);
}

void TapBannerAd::Load() {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[TapAd sim] the SDK has shut down; banner load ignored");
        return;
    }
    const auto behaviour = network->Settings().banner;
    if (_gate.IsClosed()) return;
    {
        std::lock_guard lock(_mutex);
        if (_state == State::Loading || _state == State::Shown) {
            engine::Log::Warning("[TapAd sim] banner load ignored (disposed or busy)");
            return;
        }
        _state = State::Loading;
        _behaviour = behaviour;
    }
    auto self = shared_from_this();
    network->Post([self] { self->FinishLoad(); }, network->LoadDelay(behaviour), _sender);
}

void TapBannerAd::FinishLoad() {
    auto network = _network.lock();
    if (!network || _gate.IsClosed()) return;
    if (auto error = network->LoadFailure(_behaviour)) {
        {
            std::lock_guard lock(_mutex);
            _state = State::Failed;
        }
        // The error is copied into the closure, because the closure is queued and must not refer
        // to this function's locals.
        EmitLoad("OnError", [error = *error](IBannerAdLoadListener& listener) {
            listener.OnError(error.code, error.message);
        });
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _state = State::Loaded;
    }
    EmitLoad("OnBannerAdLoad", [self = shared_from_this()](IBannerAdLoadListener& listener) {
        listener.OnBannerAdLoad(self);
    });
}

void TapBannerAd::SetBaseLine(int baseLine) {
    if (baseLine != 0 && baseLine != 1) {
        engine::Log::Warning("[TapAd sim] banner base line {} is not 0 or 1; 1 is used", baseLine);
        baseLine = 1;
    }
    std::lock_guard lock(_mutex);
    _baseLine = baseLine;
}

void TapBannerAd::SetOffset(int offset) {
    std::lock_guard lock(_mutex);
    _offset = offset;
}

int TapBannerAd::BaseLine() const {
    std::lock_guard lock(_mutex);
    return _baseLine;
}

int TapBannerAd::Offset() const {
    std::lock_guard lock(_mutex);
    return _offset;
}

void TapBannerAd::Show() {
    auto network = _network.lock();
    if (!network) {
        engine::Log::Error("[TapAd sim] the SDK has shut down; banner show ignored");
        return;
    }
    if (_gate.IsClosed()) return;
    {
        std::lock_guard lock(_mutex);
        if (_state != State::Loaded) {
            engine::Log::Warning("[TapAd sim] banner shown before it has loaded, or twice");
            return;
        }
        _state = State::Shown;
    }
    network->Post([self = shared_from_this()] { self->StartShowing(); }, sim::NetworkSim::kAtOnce,
                  _sender);
}

void TapBannerAd::StartShowing() {
    auto network = _network.lock();
    if (!network || _gate.IsClosed()) return;
    if (_behaviour.renderError) {
        engine::Log::Warning("[TapAd sim] banner failed to render; it is not shown");
        return;
    }
    auto self = shared_from_this();
    std::weak_ptr<TapBannerAd> weak = self;
    const auto presentation = network->Presentation();
    sim::AdStage::BannerSpec spec;
    spec.network = network->Network();
    spec.rect = PlaceOnScreen(network->Stage());
    spec.validShowAfter = presentation.validShowSeconds;
    spec.onValidShow = network->Relay(
        [weak] {
            if (auto ad = weak.lock()) {
                ad->EmitInteraction("OnAdValidShow", [ad](auto& l) { l.OnAdValidShow(ad); });
            }
        },
        _sender);
    spec.onClick = network->Relay(
        [weak] {
            if (auto ad = weak.lock()) {
                ad->EmitInteraction("OnAdClick", [ad](auto& l) { l.OnAdClick(ad); });
            }
        },
        _sender);
    EmitInteraction("OnAdShow", [self](auto& l) { l.OnAdShow(self); });
    const uint64_t id = network->Stage().ShowBanner(std::move(spec));
    std::lock_guard lock(_mutex);
    _bannerId = id;
}

sim::Rect TapBannerAd::PlaceOnScreen(const sim::AdStage& stage) const {
    const int width = stage.ScreenWidth();
    const int height = static_cast<int>(std::lround(width * 100.0 / 640.0));
    std::lock_guard lock(_mutex);
    const int y = _baseLine == 0 ? _offset : stage.ScreenHeight() - height - _offset;
    return sim::Rect{0, y, width, height};
}

// Closes the gate first, so callbacks still queued find it shut. The id is swapped out under the
// lock, which makes a repeated call harmless, and the stage is called only after the lock is
// released.
void TapBannerAd::Dispose() {
    _gate.Close();
    uint64_t bannerId = 0;
    {
        std::lock_guard lock(_mutex);
        std::swap(bannerId, _bannerId);
        _loadListener.reset();
        _interactionListener.reset();
    }
    auto network = _network.lock();
    if (network && bannerId != 0) network->Stage().RemoveBanner(bannerId);
}

bool TapBannerAd::IsLoaded() const {
    std::lock_guard lock(_mutex);
    return _state == State::Loaded;
}

void TapBannerAd::Emit(std::string_view name, std::function<void()> body) {
    auto network = _network.lock();
    if (!network) return;
    auto self = shared_from_this();
    network->Emit(
        _behaviour, name, [self, body = std::move(body)] { self->_gate.Run(body); }, _sender);
}

void TapBannerAd::EmitLoad(std::string_view name,
                           std::function<void(IBannerAdLoadListener&)> call) {
    Emit(name, [this, call = std::move(call)] {
        std::shared_ptr<IBannerAdLoadListener> listener;
        {
            // The listener is looked up at delivery, so one set after the event was queued still
            // receives it. It is called outside the lock, because a listener that calls back into,
            // say, Load or IsLoaded would otherwise block on this mutex.
            std::lock_guard lock(_mutex);
            listener = _loadListener;
        }
        if (listener) call(*listener);
    });
}

void TapBannerAd::EmitInteraction(std::string_view name,
                                  std::function<void(IBannerInteractionListener&)> call) {
    Emit(name, [this, call = std::move(call)] {
        std::shared_ptr<IBannerInteractionListener> listener;
        {
            std::lock_guard lock(_mutex);
            listener = _interactionListener;
        }
        if (listener) call(*listener);
    });
}

}  // namespace sdk::taptap

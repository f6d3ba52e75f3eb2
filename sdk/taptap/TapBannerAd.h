#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/sim/AdSettings.h"
#include "sdk/sim/CallbackGate.h"
#include "sdk/sim/NetworkSim.h"
#include "sdk/taptap/AdRequest.h"
#include "sdk/taptap/IBannerAdLoadListener.h"
#include "sdk/taptap/IBannerInteractionListener.h"

namespace sdk::taptap {

// A banner of the TapTap ad network, made by TapAdSdk::CreateBannerAd. It spans the screen
// width with a 640:100 strip; base line 0 puts it at the top, 1 at the bottom, and the offset
// moves it that many pixels away from that edge. Calls from any thread; listener calls on the
// SDK's worker thread; none after Dispose returns.
class TapBannerAd : public std::enable_shared_from_this<TapBannerAd> {
public:
    static constexpr std::string_view kAdType = "Banner";

    TapBannerAd(AdRequest request, std::weak_ptr<sim::NetworkSim> network, std::string sender);
    ~TapBannerAd();
    TapBannerAd(const TapBannerAd&) = delete;
    TapBannerAd& operator=(const TapBannerAd&) = delete;

    std::string AdType() const { return std::string(kAdType); }
    const AdRequest& Request() const { return _request; }

    void SetLoadListener(std::shared_ptr<IBannerAdLoadListener> listener);
    void SetInteractionListener(std::shared_ptr<IBannerInteractionListener> listener);
    void Load();
    // 0 (top) or 1 (bottom); any other value is logged and counts as 1.
    void SetBaseLine(int baseLine);
    void SetOffset(int offset);
    int BaseLine() const;
    int Offset() const;
    // Puts the loaded banner on the stage. Ignored (logged) when not loaded or already shown.
    void Show();
    // Takes the banner off the stage and cancels a load still running.
    void Dispose();

    bool IsLoaded() const;
    bool IsDisposed() const { return _gate.IsClosed(); }

private:
    enum class State { Idle, Loading, Loaded, Failed, Shown };

    void FinishLoad();
    void StartShowing();
    sim::Rect PlaceOnScreen(const sim::AdStage& stage) const;
    void EmitLoad(std::string_view name, std::function<void(IBannerAdLoadListener&)> call);
    void EmitInteraction(std::string_view name,
                         std::function<void(IBannerInteractionListener&)> call);
    void Emit(std::string_view name, std::function<void()> body);

    const AdRequest _request;
    const std::weak_ptr<sim::NetworkSim> _network;
    const std::string _sender;  // what this ad hands to the frame thread is sent as
    sim::CallbackGate _gate;
    mutable std::mutex _mutex;
    State _state = State::Idle;
    sim::AdBehaviour _behaviour;
    int _baseLine = 1;
    int _offset = 0;
    uint64_t _bannerId = 0;
    std::shared_ptr<IBannerAdLoadListener> _loadListener;
    std::shared_ptr<IBannerInteractionListener> _interactionListener;
};

}  // namespace sdk::taptap

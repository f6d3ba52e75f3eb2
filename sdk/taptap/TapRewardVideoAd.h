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
#include "sdk/taptap/IRewardVideoAdLoadListener.h"
#include "sdk/taptap/IRewardVideoInteractionListener.h"

namespace sdk::taptap {

// A rewarded video of the TapTap ad network, made by TapAdSdk::CreateRewardVideoAd.
// Load, Show and Dispose may be called from any thread (normally the frame thread); every
// listener call comes on the SDK's worker thread. After Dispose returns no listener is called.
class TapRewardVideoAd : public std::enable_shared_from_this<TapRewardVideoAd> {
public:
    static constexpr std::string_view kAdType = "RewardVideo";
    // Code given to OnRewardVerify when the reward is not verified.
    static constexpr int kRewardNotVerified = 50001;

    TapRewardVideoAd(AdRequest request, std::weak_ptr<sim::NetworkSim> network, std::string sender);
    ~TapRewardVideoAd();
    TapRewardVideoAd(const TapRewardVideoAd&) = delete;
    TapRewardVideoAd& operator=(const TapRewardVideoAd&) = delete;

    std::string AdType() const { return std::string(kAdType); }
    const AdRequest& Request() const { return _request; }

    void SetLoadListener(std::shared_ptr<IRewardVideoAdLoadListener> listener);
    void SetInteractionListener(std::shared_ptr<IRewardVideoInteractionListener> listener);
    // Starts loading; the answer comes through the load listener after the load delay.
    void Load();
    // Plays the loaded video full screen on the stage. A video that is not loaded, or a second
    // video while one is on screen, answers with OnVideoError.
    void Show();
    void Dispose();

    bool IsLoaded() const;
    bool IsDisposed() const { return _gate.IsClosed(); }

private:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Finished };

    void FinishLoad();
    void StartShowing();
    void OnStageValidShow();
    void OnStageClick();
    void OnStageComplete();
    void OnStageClosed(bool completed);
    sim::AdStage::VideoSpec MakeVideoSpec(sim::NetworkSim& network);
    // Queues `body` as the callback `name`, honouring the faults; it runs behind the gate.
    void Emit(std::string_view name, std::function<void()> body);
    void EmitLoad(std::string_view name, std::function<void(IRewardVideoAdLoadListener&)> call);
    void EmitInteraction(std::string_view name,
                         std::function<void(IRewardVideoInteractionListener&)> call);

    const AdRequest _request;
    const std::weak_ptr<sim::NetworkSim> _network;
    const std::string _sender;  // what this ad hands to the frame thread is sent as
    sim::CallbackGate _gate;
    mutable std::mutex _mutex;
    State _state = State::Idle;
    sim::AdBehaviour _behaviour;
    uint64_t _videoId = 0;
    std::shared_ptr<IRewardVideoAdLoadListener> _loadListener;
    std::shared_ptr<IRewardVideoInteractionListener> _interactionListener;
};

}  // namespace sdk::taptap

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "sdk/mediation/AdSlot.h"
#include "sdk/mediation/IAppDownloadListener.h"
#include "sdk/mediation/IRewardAdInteractionListener.h"
#include "sdk/mediation/IRewardAdPlayAgainController.h"
#include "sdk/mediation/ITTAdInteractionListener.h"
#include "sdk/mediation/MediationManager.h"
#include "sdk/sim/AdSettings.h"
#include "sdk/sim/CallbackGate.h"
#include "sdk/sim/NetworkSim.h"

namespace sdk::mediation {

// A loaded rewarded video of the mediation network, handed over by OnRewardVideoAdLoad.
// Calls from any thread; listener calls on the SDK's worker thread; none after Dispose returns.
class RewardVideoAd : public std::enable_shared_from_this<RewardVideoAd> {
public:
    RewardVideoAd(AdSlot slot, sim::AdBehaviour behaviour, std::weak_ptr<sim::NetworkSim> network,
                  std::string sender);
    ~RewardVideoAd();
    RewardVideoAd(const RewardVideoAd&) = delete;
    RewardVideoAd& operator=(const RewardVideoAd&) = delete;

    const AdSlot& Slot() const { return _slot; }

    void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener);
    // The second video's listener; never called (no second video is offered).
    void SetAgainRewardAdInteractionListener(
        std::shared_ptr<IRewardAdInteractionListener> listener);
    void SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener);
    void SetAdInteractionListener(std::shared_ptr<ITTAdInteractionListener> listener);
    void SetRewardPlayAgainController(std::shared_ptr<IRewardAdPlayAgainController> controller);

    // Plays the video full screen on the stage; a second show, or a show while another video is
    // on screen, answers with OnVideoError.
    void ShowRewardVideoAd();
    void Dispose();
    bool IsDisposed() const { return _gate.IsClosed(); }

    MediationManager GetMediationManager() const;

private:
    enum class State { Ready, Showing, Finished };

    void StartShowing();
    void OnStageClick();
    void OnStageComplete();
    void OnStageClosed(bool completed);
    void Emit(std::string_view name, std::function<void(IRewardAdInteractionListener&)> call);
    void EmitEvent(int code);

    const AdSlot _slot;
    const sim::AdBehaviour _behaviour;
    const std::weak_ptr<sim::NetworkSim> _network;
    const std::string _sender;  // what this ad hands to the frame thread is sent as
    sim::CallbackGate _gate;
    mutable std::mutex _mutex;
    State _state = State::Ready;
    uint64_t _videoId = 0;
    MediationManager _manager;
    std::shared_ptr<IRewardAdInteractionListener> _listener;
    std::shared_ptr<IRewardAdInteractionListener> _againListener;
    std::shared_ptr<IAppDownloadListener> _downloadListener;
    std::shared_ptr<ITTAdInteractionListener> _eventListener;
    std::shared_ptr<IRewardAdPlayAgainController> _playAgain;
};

}  // namespace sdk::mediation

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/mediation/AdSlot.h"
#include "sdk/mediation/IAppDownloadListener.h"
#include "sdk/mediation/IDislikeInteractionCallback.h"
#include "sdk/mediation/IExpressBannerInteractionListener.h"
#include "sdk/mediation/ITTAdInteractionListener.h"
#include "sdk/mediation/MediationManager.h"
#include "sdk/sim/AdSettings.h"
#include "sdk/sim/CallbackGate.h"
#include "sdk/sim/NetworkSim.h"

namespace sdk::mediation {

// A loaded express banner, handed over by OnBannerAdLoad. Its size on screen is the slot's
// accepted size (density-independent units) times density / 160, in pixels.
// Calls from any thread; listener calls on the SDK's worker thread; none after Dispose returns.
class ExpressBannerAd : public std::enable_shared_from_this<ExpressBannerAd> {
public:
    // The carousel interval accepted by SetSlideIntervalTime, in milliseconds (0: none).
    static constexpr int kMinSlideIntervalMs = 10000;
    static constexpr int kMaxSlideIntervalMs = 180000;

    ExpressBannerAd(AdSlot slot, sim::AdBehaviour behaviour, std::weak_ptr<sim::NetworkSim> network,
                    std::string sender);
    ~ExpressBannerAd();
    ExpressBannerAd(const ExpressBannerAd&) = delete;
    ExpressBannerAd& operator=(const ExpressBannerAd&) = delete;

    const AdSlot& Slot() const { return _slot; }

    // Carousel interval in ms: 0 turns the carousel off; other values are clamped to
    // [kMinSlideIntervalMs, kMaxSlideIntervalMs] (logged). Takes effect at the next show.
    void SetSlideIntervalTime(int milliseconds);
    int SlideIntervalTime() const;
    void SetExpressInteractionListener(std::shared_ptr<IExpressBannerInteractionListener> listener);
    void SetDislikeCallback(std::shared_ptr<IDislikeInteractionCallback> callback);
    void SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener);
    void SetAdInteractionListener(std::shared_ptr<ITTAdInteractionListener> listener);

    // Puts the banner on the stage with its top-left corner at (x, y) in screen pixels.
    // Ignored (logged) when already shown or disposed.
    void ShowExpressAd(int x, int y);
    // Records a dislike reported by the game (see UploadedDislikes); the banner stays.
    void UploadDislikeEvent(const std::string& reason);
    int UploadedDislikes() const;
    void Dispose();
    bool IsDisposed() const { return _gate.IsClosed(); }

    MediationManager GetMediationManager() const;

    static constexpr const char* kDislikeReason = "不感兴趣";

private:
    void StartShowing(int x, int y);
    sim::AdStage::BannerSpec MakeBannerSpec(sim::NetworkSim& network, int x, int y);
    void OnStageRotate();
    void OnStageDisliked();
    template <class Listener>
    void Emit(std::string_view name, std::shared_ptr<Listener> ExpressBannerAd::*slot,
              std::function<void(Listener&)> call);

    const AdSlot _slot;
    const sim::AdBehaviour _behaviour;
    const std::weak_ptr<sim::NetworkSim> _network;
    const std::string _sender;  // what this ad hands to the frame thread is sent as
    sim::CallbackGate _gate;
    mutable std::mutex _mutex;
    bool _shown = false;
    int _slideIntervalMs = 0;
    int _uploadedDislikes = 0;
    uint64_t _bannerId = 0;
    MediationManager _manager;
    std::shared_ptr<IExpressBannerInteractionListener> _listener;
    std::shared_ptr<IDislikeInteractionCallback> _dislike;
    std::shared_ptr<IAppDownloadListener> _downloadListener;
    std::shared_ptr<ITTAdInteractionListener> _eventListener;
};

}  // namespace sdk::mediation

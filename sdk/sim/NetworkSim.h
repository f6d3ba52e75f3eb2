#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "sdk/sim/AdErrors.h"
#include "sdk/sim/AdSettings.h"
#include "sdk/sim/AdStage.h"
#include "sdk/sim/Worker.h"

namespace sdk::sim {

// What one simulated network runs on: its worker thread, the shared stage, its settings and
// the random source of its load delays (its own, so ads never disturb the game's random draws).
//
// Ads hold it through weak pointers; only the SDK object owns it, and the SDK calls Shutdown
// before letting go, so the worker is always joined from the thread that destroys the SDK.
class NetworkSim : public std::enable_shared_from_this<NetworkSim> {
public:
    // A new sender within this network of what its tasks hand to the frame thread: one per ad,
    // named by its kind and its number in the order the network's ads were asked for. Each
    // sender's callbacks keep their order while senders race, and a late answer of an ad that
    // is gone never stands in for an answer of the next one. Call it from the frame thread.
    std::string NewSender(std::string_view kind);
    static constexpr std::chrono::milliseconds kAtOnce{0};

    NetworkSim(std::string network, NetworkSettings settings, PresentationSettings presentation,
               std::shared_ptr<AdStage> stage);
    ~NetworkSim();
    NetworkSim(const NetworkSim&) = delete;
    NetworkSim& operator=(const NetworkSim&) = delete;

    const std::string& Network() const { return _network; }
    AdStage& Stage() { return *_stage; }

    NetworkSettings Settings() const;
    PresentationSettings Presentation() const;
    void SetSettings(NetworkSettings settings, PresentationSettings presentation);

    // Runs `task` on the worker after `delay`, posting to the frame thread as `sender`.
    void Post(Worker::Task task, std::chrono::milliseconds delay = std::chrono::milliseconds(0),
              const std::string& sender = {});
    // Runs `callback` on the worker as the callback `name` of `sender`, playing the
    // behaviour's faults: held back by delaySeconds of stage time when it is the delayed
    // callback, and run twice when it is the repeated one.
    void Emit(const AdBehaviour& behaviour, std::string_view name, Worker::Task callback,
              const std::string& sender);
    std::chrono::milliseconds LoadDelay(const AdBehaviour& behaviour);
    // The error a load of this behaviour ends with, if any (not initialised, no fill, network).
    std::optional<AdError> LoadFailure(const AdBehaviour& behaviour) const;
    // A stage handler that runs `task` on this network's worker (dropped once it is gone).
    // Stage handlers go through the worker so that their callbacks queue behind the ones the
    // worker is emitting at that moment.
    std::function<void()> Relay(Worker::Task task, std::string sender);

    bool IsWorkerThread() const { return _worker.IsWorkerThread(); }
    std::thread::id WorkerThreadId() const { return _worker.ThreadId(); }
    bool WaitIdle(std::chrono::milliseconds timeout) const { return _worker.WaitIdle(timeout); }
    void Shutdown();

    std::atomic<bool> initialised{false};

private:
    void EmitOnce(const AdBehaviour& behaviour, std::string_view name, Worker::Task callback,
                  const std::string& sender);
    // `task` posting to the frame thread as `sender` (the network's own when empty).
    static Worker::Task AsSender(const std::string& sender, Worker::Task task);

    const std::string _network;
    std::shared_ptr<AdStage> _stage;
    mutable std::mutex _mutex;
    NetworkSettings _settings;
    PresentationSettings _presentation;
    std::minstd_rand _random;
    std::atomic<uint64_t> _senders{0};
    // Declared last: destroyed (joined) first, while everything its tasks use still exists.
    Worker _worker;
};

}  // namespace sdk::sim

#include "sdk/sim/NetworkSim.h"

#include <algorithm>

#include "engine/platform/MainThreadQueue.h"

namespace sdk::sim {

NetworkSim::NetworkSim(std::string network, NetworkSettings settings,
                       PresentationSettings presentation, std::shared_ptr<AdStage> stage)
    : _network(std::move(network)),
      _stage(std::move(stage)),
      _settings(std::move(settings)),
      _presentation(presentation),
      _random(std::random_device{}()),
      _worker(_network + " sdk") {}

NetworkSim::~NetworkSim() {
    Shutdown();
}

NetworkSettings NetworkSim::Settings() const {
    std::lock_guard lock(_mutex);
    return _settings;
}

PresentationSettings NetworkSim::Presentation() const {
    std::lock_guard lock(_mutex);
    return _presentation;
}

void NetworkSim::SetSettings(NetworkSettings settings, PresentationSettings presentation) {
    std::lock_guard lock(_mutex);
    _settings = std::move(settings);
    _presentation = presentation;
}

std::string NetworkSim::NewSender(std::string_view kind) {
    return _network + " " + std::string(kind) + " " + std::to_string(++_senders);
}

Worker::Task NetworkSim::AsSender(const std::string& sender, Worker::Task task) {
    if (sender.empty()) return task;
    return [sender, task = std::move(task)] {
        const engine::MainThreadQueue::Channel open(sender);
        task();
    };
}

void NetworkSim::Post(Worker::Task task, std::chrono::milliseconds delay,
                      const std::string& sender) {
    if (!task) return;
    _worker.Post(AsSender(sender, std::move(task)), delay);
}

void NetworkSim::Emit(const AdBehaviour& behaviour, std::string_view name, Worker::Task callback,
                      const std::string& sender) {
    const bool twice = !behaviour.deliverTwice.empty() && behaviour.deliverTwice == name;
    if (twice) EmitOnce(behaviour, name, callback, sender);
    EmitOnce(behaviour, name, std::move(callback), sender);
}

void NetworkSim::EmitOnce(const AdBehaviour& behaviour, std::string_view name,
                          Worker::Task callback, const std::string& sender) {
    const bool held = !behaviour.delayCallback.empty() && behaviour.delayCallback == name;
    if (!held) {
        Post(std::move(callback), std::chrono::milliseconds(0), sender);
        return;
    }
    std::weak_ptr<NetworkSim> weak = weak_from_this();
    _stage->After(behaviour.delaySeconds, [weak, sender, callback = std::move(callback)] {
        if (auto sim = weak.lock()) sim->Post(callback, std::chrono::milliseconds(0), sender);
    });
}

std::chrono::milliseconds NetworkSim::LoadDelay(const AdBehaviour& behaviour) {
    // The distribution needs low <= high, so bad settings are clamped: 500 to 200 becomes 500 to
    // 500, and -50 to -10 becomes 0 to 0.
    const int low = std::max(0, behaviour.loadDelayMinMs);
    const int high = std::max(low, behaviour.loadDelayMaxMs);
    std::lock_guard lock(_mutex);
    std::uniform_int_distribution<int> pick(low, high);
    return std::chrono::milliseconds(pick(_random));
}

// The first match wins: before initialisation even a noFill behaviour reports kNotInitialised.
std::optional<AdError> NetworkSim::LoadFailure(const AdBehaviour& behaviour) const {
    if (!initialised) return AdError{AdErrors::kNotInitialised, AdErrors::kNotInitialisedText};
    if (behaviour.noFill) return AdError{AdErrors::kNoFill, AdErrors::kNoFillText};
    if (behaviour.loadError) return AdError{AdErrors::kNetwork, AdErrors::kNetworkText};
    return std::nullopt;
}

std::function<void()> NetworkSim::Relay(Worker::Task task, std::string sender) {
    std::weak_ptr<NetworkSim> weak = weak_from_this();
    return [weak, sender = std::move(sender), task = std::move(task)] {
        if (auto sim = weak.lock()) sim->Post(task, std::chrono::milliseconds(0), sender);
    };
}

void NetworkSim::Shutdown() {
    _worker.Stop();
}

}  // namespace sdk::sim

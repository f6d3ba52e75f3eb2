#include "sdk/sim/AdRuntime.h"

#include <mutex>

#include "engine/platform/MainThreadQueue.h"

namespace sdk::sim {

namespace {

struct Slot {
    std::mutex mutex;
    std::unique_ptr<AdRuntime> runtime;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

std::shared_ptr<AdStage> MakeStage(const AdSettings& settings) {
    auto stage = std::make_shared<AdStage>();
    stage->SetAutoClose(settings.presentation.autoClose);
    // The device's screen belongs to the frame thread: what the networks put on it starts
    // at the frame that receives it, like their callbacks.
    stage->SetArrivalRoute([](std::function<void()> arrival) {
        engine::MainThreadQueue::Instance().Post(std::move(arrival));
    });
    return stage;
}

}  // namespace

// Members are built in declaration order, so the stage exists before the SDKs that receive it.
AdRuntime::AdRuntime(const AdSettings& settings)
    : _settings(settings),
      _stage(MakeStage(settings)),
      _tapAd(settings, _stage),
      _mediation(settings, _stage) {}

AdRuntime::~AdRuntime() = default;

bool AdRuntime::Idle() const {
    constexpr std::chrono::milliseconds kNow{0};
    return _tapAd.WaitIdle(kNow) && _mediation.WaitIdle(kNow);
}

AdRuntime& AdRuntime::Instance() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.runtime) slot.runtime = std::make_unique<AdRuntime>(AdSettings::LoadDefault());
    return *slot.runtime;
}

AdRuntime& AdRuntime::Install(const AdSettings& settings) {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    // The old runtime goes first; assigning alone would build the new one while the old still ran.
    slot.runtime.reset();
    slot.runtime = std::make_unique<AdRuntime>(settings);
    return *slot.runtime;
}

AdRuntime& AdRuntime::InstallFromFile(const std::filesystem::path& file) {
    return Install(AdSettings::LoadFile(file));
}

void AdRuntime::Shutdown() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    slot.runtime.reset();
}

}  // namespace sdk::sim

#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Light vibration. Uses the first haptic device SDL finds once started; without one (the
// usual desktop) a pulse does nothing but is still counted, so tests can see it was asked.
class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // Lets pulses use the device when there is one. Safe to call again. The device is
    // looked for at the first pulse, so that a start-up does not wait for the device scan.
    void Start();
    // Closes the device; pulses after this are only counted.
    void Stop();
    // One short, light impact.
    void LightPulse();

    bool HasDevice() const { return _device != nullptr; }
    uint64_t PulseCount() const { return _pulses; }

private:
    void Open();

    struct Device;
    std::unique_ptr<Device> _device;
    bool _subsystemStarted = false;
    bool _wanted = false;
    bool _opened = false;
    uint64_t _pulses = 0;
};

}  // namespace engine

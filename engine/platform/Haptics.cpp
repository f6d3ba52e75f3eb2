/*
 * Plays short rumbles through SDL on the first haptic device. Start only records the wish; the
 * next pulse opens the device, and a failed attempt is not repeated until Stop clears the flags.
 * Stop releases whatever was acquired, so it also suits a partial setup or a repeated call.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr float kLightStrength = 0.25f;
constexpr Uint32 kLightMilliseconds = 20;

}  // namespace

struct Haptics::Device {
    SDL_Haptic* haptic;
};

Haptics::Haptics() = default;

Haptics::~Haptics() {
    Stop();
}

void Haptics::Start() {
    _wanted = true;
}

void Haptics::Open() {
    // Asked once: a machine without a device (the usual desktop) does not probe each pulse.
    _opened = true;
    if (!_subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            Log::Info("haptics: none on this platform ({})", SDL_GetError());
            return;
        }
        // Stays set even if opening the device fails below, so Stop still balances the successful
        // init.
        _subsystemStarted = true;
    }
    if (SDL_NumHaptics() <= 0) return;
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (!device) {
        Log::Warning("haptics: cannot open the device: {}", SDL_GetError());
        return;
    }
    if (SDL_HapticRumbleInit(device) != 0) {
        Log::Warning("haptics: the device cannot rumble: {}", SDL_GetError());
        SDL_HapticClose(device);
        return;
    }
    _device = std::make_unique<Device>(Device{device});
}

void Haptics::Stop() {
    _wanted = false;
    _opened = false;
    if (_device) {
        SDL_HapticRumbleStop(_device->haptic);
        SDL_HapticClose(_device->haptic);
        _device.reset();
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        _subsystemStarted = false;
    }
}

void Haptics::LightPulse() {
    // Counts requests, including those made while stopped or without a device.
    ++_pulses;
    if (_wanted && !_opened) Open();
    if (_device) SDL_HapticRumblePlay(_device->haptic, kLightStrength, kLightMilliseconds);
}

}  // namespace engine

#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::StartOutput(AudioClip& clip) {
    StopOutput();
    if (AudioDevice* device = AudioDevice::Current())
        _voice = device->PlayEffect(clip, loop(), volume());
}

void AudioSource::StopOutput() {
    // A device that has gone since the voice was lent took the voice with it.
    if (AudioDevice* device = AudioDevice::Current()) device->StopEffect(_voice);
    _voice = {};
}

void AudioSource::ApplyVolume(float volume) {
    if (AudioDevice* device = AudioDevice::Current()) device->SetEffectVolume(_voice, volume);
}

void AudioSource::Update() {
    if (!state().Advance(Time::unscaledDeltaTime())) StopOutput();
}

}  // namespace engine

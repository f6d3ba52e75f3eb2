#include "engine/audio/MusicSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

namespace engine {

void MusicSource::StartOutput(AudioClip& clip) {
    _claim = AudioDevice::ClaimMusicStream();
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    device->PlayMusic(clip, loop(), volume());
    if (_paused) device->PauseMusic(true);
}

void MusicSource::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    AudioDevice* device = AudioDevice::Current();
    if (device && OwnsStream()) device->PauseMusic(paused);
}

void MusicSource::StopOutput() {
    // A source that lost the stream must not stop it, or it would silence the new owner.
    if (OwnsStream()) {
        if (AudioDevice* device = AudioDevice::Current()) device->StopMusic();
        AudioDevice::ReleaseMusicStream(_claim);
    }
    _claim = 0;
}

void MusicSource::ApplyVolume(float volume) {
    AudioDevice* device = AudioDevice::Current();
    if (device && OwnsStream()) device->SetMusicStreamVolume(volume);
}

bool MusicSource::isPlaying() const {
    return state().playing() && OwnsStream();
}

void MusicSource::Update() {
    if (!state().playing() || _paused) return;
    if (!OwnsStream()) {
        state().Stop();  // another source took the stream
        return;
    }
    if (!state().Advance(Time::unscaledDeltaTime())) Stop();
}

bool MusicSource::OwnsStream() const {
    return AudioDevice::OwnsMusicStream(_claim);
}

}  // namespace engine

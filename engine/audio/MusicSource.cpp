#include "engine/audio/MusicSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

namespace engine {

void MusicSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

bool MusicSource::SetClip(std::string_view name) {
    SetClip(AudioClip::Load("Audio/" + std::string(name)));
    return _clip != nullptr;
}

void MusicSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice* device = AudioDevice::Current();
    if (device && OwnsStream()) device->SetMusicStreamVolume(_volume);
}

void MusicSource::SetLoop(bool loop) {
    _loop = loop;
    _state.SetLoop(loop);
}

void MusicSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    _claim = AudioDevice::ClaimMusicStream();
    _state.Start(_clip->length(), _loop);
    if (AudioDevice* device = AudioDevice::Current()) device->PlayMusic(*_clip, _loop, _volume);
}

void MusicSource::Stop() {
    if (OwnsStream()) {
        if (AudioDevice* device = AudioDevice::Current()) device->StopMusic();
        AudioDevice::ReleaseMusicStream(_claim);
    }
    _claim = 0;
    _state.Stop();
}

bool MusicSource::isPlaying() const {
    return _state.playing() && OwnsStream();
}

float MusicSource::length() const {
    return _clip ? _clip->length() : 0.0f;
}

void MusicSource::OnEnable() {
    if (_playOnAwake) Play();
}

void MusicSource::Update() {
    if (!_state.playing()) return;
    if (!OwnsStream()) {
        _state.Stop();  // another source took the stream
        return;
    }
    if (!_state.Advance(Time::unscaledDeltaTime())) Stop();
}

void MusicSource::OnDisable() {
    Stop();
}

void MusicSource::OnDestroy() {
    Stop();
}

bool MusicSource::OwnsStream() const {
    return AudioDevice::OwnsMusicStream(_claim);
}

}  // namespace engine

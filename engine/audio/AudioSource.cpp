#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

bool AudioSource::SetClip(std::string_view name) {
    SetClip(AudioClip::Load("Audio/" + std::string(name)));
    return _clip != nullptr;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::Current()) device->SetEffectVolume(_voice, _volume);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _state.SetLoop(loop);
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    StopVoice();
    _state.Start(_clip->length(), _loop);
    if (AudioDevice* device = AudioDevice::Current())
        _voice = device->PlayEffect(*_clip, _loop, _volume);
}

void AudioSource::Stop() {
    StopVoice();
    _state.Stop();
}

float AudioSource::length() const {
    return _clip ? _clip->length() : 0.0f;
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::Update() {
    if (!_state.Advance(Time::unscaledDeltaTime())) StopVoice();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::StopVoice() {
    // A device that has gone since the voice was lent took the voice with it.
    if (AudioDevice* device = AudioDevice::Current()) device->StopEffect(_voice);
    _voice = {};
}

}  // namespace engine

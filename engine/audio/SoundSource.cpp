/*
 * Turns clip, volume and loop settings into playback: Play starts the state clock and then the
 * subclass's output, and Stop ends both. Enabling, disabling and destroying the component go
 * through the same two methods.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {

void SoundSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Runs while _clip still holds the old clip, so output ends before that reference is dropped.
    Stop();
    _clip = std::move(clip);
}

bool SoundSource::SetClip(std::string_view name) {
    SetClip(AudioClip::Load("Audio/" + std::string(name)));
    return _clip != nullptr;
}

void SoundSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(_volume);
}

void SoundSource::SetLoop(bool loop) {
    _loop = loop;
    _state.SetLoop(loop);
}

void SoundSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    _state.Start(_clip->length(), _loop);
    StartOutput(*_clip);
}

void SoundSource::Stop() {
    StopOutput();
    _state.Stop();
}

float SoundSource::length() const {
    return _clip ? _clip->length() : 0.0f;
}

void SoundSource::OnEnable() {
    if (_playOnAwake) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundSource::OnDestroy() {
    Stop();
}

}  // namespace engine

#include "manager/TzAudioManager.h"

#include <string>

#include "data/GamePrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

namespace {

// The effect's object goes when its clip has played through. The wait is on real time, as
// the sound itself plays on, so a sound started in a paused dialog does not linger.
engine::Routine release_after(engine::GameObject* effect, float seconds) {
    // The effect may be destroyed during the wait, so it is held through a Ref and tested again
    // before Destroy.
    const engine::Ref<engine::GameObject> node(effect);
    co_await engine::WaitForSecondsRealtime{seconds};
    if (node) engine::GameObject::Destroy(node.Get());
}

float switch_volume(const PrefKeys::IntKey& key) {
    return static_cast<float>(GamePrefs::Get(key));
}

}  // namespace

void TzAudioManager::Init() {
    // A repeated Init keeps the existing object and only reads the switches again.
    if (!_audioSource) {
        engine::GameObject* ear = engine::GameObject::Create(EarName);
        ear->MarkPersistent();
        ear->transform().SetPosition(engine::Vector3::zero());
        auto* music = ear->AddComponent<engine::MusicSource>();
        music->SetPlayOnAwake(false);
        _ear = ear;
        _audioSource = music;
    }
    _musicVolume = switch_volume(PrefKeys::MusicEnabled);
    _audioVolume = switch_volume(PrefKeys::SoundEnabled);
    SetMusicVolume(_musicVolume);
}

void TzAudioManager::OnRelease() {
    // The "ear" object is left in place, so a later Init can use it again.
    StopMusic();
}

void TzAudioManager::SetMusicVolume(float volume) {
    // Stored even when there is no source, because PlayMusic reads it too.
    _musicVolume = volume;
    if (_audioSource) _audioSource->SetVolume(volume);
}

void TzAudioManager::PlayMusic(std::string_view clip, float volume) {
    engine::MusicSource* music = _audioSource.Get();
    if (!music) {
        engine::Log::Warning("TzAudioManager: no music source for {}", clip);
        return;
    }
    const auto audioClip = ResourcesManager::Instance().LoadAudioClip(clip);
    // With music on, a volume of 0.6 is used as given; with music off the source gets 0 but still
    // plays, so SetMusicVolume can make the track audible later.
    music->SetVolume(_musicVolume > 0.0f ? volume : _musicVolume);
    music->SetLoop(true);
    music->SetClip(audioClip);
    // A clip that failed to load ends the music instead of leaving the earlier track running.
    if (!audioClip) {
        music->Stop();
        return;
    }
    music->Play();
}

void TzAudioManager::StopMusic() {
    if (_audioSource) _audioSource->Stop();
}

void TzAudioManager::PauseMusic(bool paused) {
    if (_audioSource) _audioSource->SetPaused(paused);
}

engine::AudioSource* TzAudioManager::PlayAudio(std::string_view clipName, bool overlap,
                                               bool autoRelease, bool loop) {
    return PlayAudio(clipName, 1.0f, overlap, autoRelease, loop);
}

engine::AudioSource* TzAudioManager::PlayAudio(std::string_view clipName, float per, bool overlap,
                                               bool autoRelease, bool loop) {
    const auto clip = ResourcesManager::Instance().LoadAudioClip(clipName);
    if (!clip) return nullptr;
    engine::GameObject* ear = _ear.Get();
    if (!ear) {
        engine::Log::Warning("TzAudioManager: no \"{}\" to play {} on", EarName, clipName);
        return nullptr;
    }
    // The same sound is still playing.
    if (!overlap && ear->FindChild(clipName)) return nullptr;

    // The clip name as object name is what the FindChild test above relies on.
    engine::GameObject* effect = engine::GameObject::Create(std::string(clipName), ear);
    effect->transform().SetLocalPosition(engine::Vector3::zero());
    auto* source = effect->AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    source->SetClip(clip);
    // Fixed at the start: sound volume 1 with per 0.5 gives 0.5, and a later SetAudioVolume does
    // not change it.
    source->SetVolume(_audioVolume * per);
    source->Play();
    // The wait covers one clip length, so a looping effect with autoRelease ends after one pass.
    // Without autoRelease nothing here removes the child, and while it exists, calls without
    // overlap start nothing.
    if (autoRelease) source->StartRoutine(release_after(effect, clip->length()));
    return source;
}

}  // namespace Tezmo

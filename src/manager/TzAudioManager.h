#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "manager/IGameManager.h"

namespace engine {
class AudioSource;
class GameObject;
class MusicSource;
}  // namespace engine

namespace Tezmo {

// The background music and the one-shot sound effects, on the persistent object "ear".
// Each effect is a child of "ear" named after its clip, alive while the clip plays.
class TzAudioManager : public IGameManager {
public:
    static constexpr const char* EarName = "ear";

    // Makes "ear" and its music source once, then reads the music and sound switches.
    void Init() override;
    // Stops the music.
    void OnRelease() override;

    float MusicVolume() const { return _musicVolume; }
    // The music switch as a volume (1 on, 0 off), applied to the music source at once.
    void SetMusicVolume(float volume);
    float AudioVolume() const { return _audioVolume; }
    // The sound switch as a volume (1 on, 0 off), for the effects started after this.
    void SetAudioVolume(float volume) { _audioVolume = volume; }

    // Loops "Audio/" + clip from its start at `volume`, or silently while music is off.
    void PlayMusic(std::string_view clip, float volume);
    void StopMusic();
    // The window went away or came back: the music holds where it is, or goes on.
    void PauseMusic(bool paused);

    // Starts a sound effect at the sound volume (times `per`). Without `overlap` nothing is
    // started while an earlier copy of the clip still plays. With `autoRelease` the effect
    // goes away when the clip has played through. Null when nothing was started.
    engine::AudioSource* PlayAudio(std::string_view clipName, bool overlap, bool autoRelease,
                                   bool loop);
    engine::AudioSource* PlayAudio(std::string_view clipName, float per, bool overlap,
                                   bool autoRelease, bool loop);

    engine::GameObject* Ear() const { return _ear.Get(); }
    engine::MusicSource* MusicSource() const { return _audioSource.Get(); }

private:
    engine::Ref<engine::GameObject> _ear;
    engine::Ref<engine::MusicSource> _audioSource;
    float _musicVolume = 1.0f;
    float _audioVolume = 1.0f;
};

}  // namespace Tezmo

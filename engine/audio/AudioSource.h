#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PlaybackState.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// A sound effect voice on a node: one clip, its volume (0..1, times the effects master
// volume), looping or not. Play starts the clip from its beginning on a free mixer channel;
// playback state and time are kept on the frames' unscaled delta whether or not a device is
// open, so isPlaying reads the same in a window and headless. Disabling or destroying the
// component stops it.
//
// Template fields (ComponentRegistry name "AudioSource"):
//   "clip"         sound name, loaded as "Audio/<name>"
//   "volume"       0..1 (default 1)
//   "loop"         default false
//   "playOnAwake"  play each time the component becomes active (default false)
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Loads "Audio/<name>"; false (and no clip) when it is missing.
    bool SetClip(std::string_view name);
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }

    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play();
    void Stop();
    bool isPlaying() const { return _state.playing(); }
    // Seconds into the clip, and the clip's length (0 without a clip).
    float time() const { return _state.time(); }
    float length() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopVoice();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    PlaybackState _state;
    AudioDevice::Voice _voice;
};

}  // namespace engine

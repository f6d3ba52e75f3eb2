#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/PlaybackState.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// What an effect voice and the music player have in common: one clip, its volume (0..1),
// looping or not, playing each time the component becomes active, and stopping when it is
// disabled or destroyed. Playback state and time are kept on the frames' unscaled delta
// whether or not a device is open. The kind of source decides where the sound goes.
class SoundSource : public Component {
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

    // Starts the clip from its beginning; nothing without a clip or while inactive.
    void Play();
    void Stop();
    // The clip's length in seconds (0 without a clip).
    float length() const;

protected:
    explicit SoundSource(bool loopByDefault) : _loop(loopByDefault) {}

    // Sends the clip to the device (playing it from its beginning) and takes it back.
    virtual void StartOutput(AudioClip& clip) = 0;
    virtual void StopOutput() = 0;
    // The device follows a new volume of a sound that is playing.
    virtual void ApplyVolume(float volume) = 0;

    PlaybackState& state() { return _state; }
    const PlaybackState& state() const { return _state; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop;
    bool _playOnAwake = false;
    PlaybackState _state;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/PlaybackState.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// The music player: streams one clip on the mixer's single music stream, its volume (0..1)
// times the music master volume. Play always starts the clip from its beginning; only one
// MusicSource plays at a time, so playing one stops whichever played before. Playback state
// and time are kept on the frames' unscaled delta with or without a device.
//
// Template fields (ComponentRegistry name "MusicSource"):
//   "clip" (sound name, "Audio/<name>"), "volume" (default 1), "loop" (default true),
//   "playOnAwake" (default false)
class MusicSource : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> clip);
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
    bool isPlaying() const;
    float time() const { return isPlaying() ? _state.time() : 0.0f; }
    float length() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool OwnsStream() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = true;
    bool _playOnAwake = false;
    PlaybackState _state;
    uint64_t _claim = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/audio/SoundSource.h"

namespace engine {

// The music player: streams one clip on the mixer's single music stream, at its volume times
// the music master volume. Only one MusicSource plays at a time, so playing one stops
// whichever played before.
//
// Template fields (ComponentRegistry name "MusicSource"):
//   "clip" (sound name, "Audio/<name>"), "volume" (default 1), "loop" (default true),
//   "playOnAwake" (default false)
class MusicSource : public SoundSource {
public:
    MusicSource() : SoundSource(true) {}

    bool isPlaying() const;
    // Seconds into the clip; 0 while not playing.
    float time() const { return isPlaying() ? state().time() : 0.0f; }
    // While paused the music is held where it is (its time stands still) and a clip played
    // meanwhile waits at its start; unpausing goes on from there.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }

protected:
    void StartOutput(AudioClip& clip) override;
    void StopOutput() override;
    void ApplyVolume(float volume) override;
    void Update() override;

private:
    bool OwnsStream() const;

    uint64_t _claim = 0;
    bool _paused = false;
};

}  // namespace engine

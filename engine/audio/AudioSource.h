#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"

namespace engine {

// A sound effect voice on a node. Play starts the clip from its beginning on a free mixer
// channel, at its volume times the effects master volume; isPlaying reads the same in a
// window and headless.
//
// Template fields (ComponentRegistry name "AudioSource"):
//   "clip"         sound name, loaded as "Audio/<name>"
//   "volume"       0..1 (default 1)
//   "loop"         default false
//   "playOnAwake"  play each time the component becomes active (default false)
class AudioSource : public SoundSource {
public:
    AudioSource() : SoundSource(false) {}

    bool isPlaying() const { return state().playing(); }
    // Seconds into the clip.
    float time() const { return state().time(); }

protected:
    void StartOutput(AudioClip& clip) override;
    void StopOutput() override;
    void ApplyVolume(float volume) override;
    void Update() override;

private:
    AudioDevice::Voice _voice;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class PeakLimiter;

// The sound output for as long as it lives. Made with a device it opens SDL audio and the
// mixer (effects mixed on a pool of channels that grows when all are busy, music on the
// mixer's one stream); made without one, or when opening fails, it is silent: sources still
// keep their playback state and time, nothing is heard. The host makes one after the
// backend: `AudioDevice audio(backend->HasAudioDevice());`. With no AudioDevice at all
// (unit tests) everything is silent too.
//
// The master volumes (0..1) outlive devices and scale every source of their kind. The mix is
// made in float and goes through a PeakLimiter on its way out, so however many effects meet,
// the player hears no clipping.
class AudioDevice {
public:
    explicit AudioDevice(bool withDevice);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device alive now (the last one made), or null.
    static AudioDevice* Current();
    // True when sound is really being mixed.
    bool IsOpen() const { return _open; }

    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);

    // For the sources. A voice is a channel lent to one play of one source; it stays that
    // source's until stopped or lent again, so a stale voice never stops someone else's sound.
    struct Voice {
        int channel = -1;
        uint64_t serial = 0;
        uint64_t device = 0;  // which device lent it
    };
    Voice PlayEffect(AudioClip& clip, bool loop, float volume);
    void StopEffect(const Voice& voice);
    void SetEffectVolume(const Voice& voice, float volume);
    size_t ChannelCount() const { return _channelVolumes.size(); }

    // The one music stream; a new play takes it from whoever had it.
    bool PlayMusic(AudioClip& clip, bool loop, float volume);
    void StopMusic();
    // Holds the music stream where it is, or lets it go on from there.
    void PauseMusic(bool paused);
    void SetMusicStreamVolume(float volume);

    // Hands out the music stream in silence as well: the newest claim owns it.
    static uint64_t ClaimMusicStream();
    static bool OwnsMusicStream(uint64_t claim);
    static void ReleaseMusicStream(uint64_t claim);

private:
    bool Open();
    void Close();
    void StartLimiter();
    static void LimitMix(void* device, uint8_t* stream, int bytes);
    bool Owns(const Voice& voice) const;
    void ApplyEffectVolumes();
    void ApplyMusicVolume();
    void* Chunk(AudioClip& clip);
    void* Music(AudioClip& clip);

    AudioDevice* _previous = nullptr;
    bool _open = false;
    uint64_t _generation = 0;
    uint64_t _serial = 0;
    std::vector<uint64_t> _channelOwners;   // serial of the play that holds each channel
    std::vector<float> _channelVolumes;     // the source's own volume per channel
    float _musicVolume = 1.0f;              // the music source's own volume
    std::unique_ptr<PeakLimiter> _limiter;  // only the mixer's thread uses it once started
    bool _mixInFloat = false;
};

}  // namespace engine

#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PeakLimiter.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

struct Mixing {
    AudioDevice* current = nullptr;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    uint64_t musicClaims = 0;
    uint64_t musicOwner = 0;
    uint64_t generations = 0;
};

Mixing& TheMixing() {
    static Mixing mixing;
    return mixing;
}

// Maps 0..1 to the mixer's 0..128, rounded to the nearest step: 0.7 gives 89.6 + 0.5, cut to 90.
// Volumes outside the range are clamped.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// The new device becomes current and remembers the one before it. Generations start at 1, so the 0
// in a fresh clip matches no device.
AudioDevice::AudioDevice(bool withDevice) : _previous(TheMixing().current) {
    TheMixing().current = this;
    _generation = ++TheMixing().generations;
    if (withDevice) _open = Open();
    Log::Info("audio: {}", _open ? "mixer open" : "silent (no audio device)");
}

AudioDevice::~AudioDevice() {
    Close();
    // Only the current device hands back to its predecessor, so destroying an older one does not
    // displace a newer one.
    if (TheMixing().current == this) TheMixing().current = _previous;
}

AudioDevice* AudioDevice::Current() {
    return TheMixing().current;
}

float AudioDevice::MusicVolume() {
    return TheMixing().musicVolume;
}

void AudioDevice::SetMusicVolume(float volume) {
    TheMixing().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = Current()) device->ApplyMusicVolume();
}

float AudioDevice::EffectsVolume() {
    return TheMixing().effectsVolume;
}

void AudioDevice::SetEffectsVolume(float volume) {
    TheMixing().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = Current()) device->ApplyEffectVolumes();
}

uint64_t AudioDevice::ClaimMusicStream() {
    Mixing& m = TheMixing();
    // The newest claim takes the stream, and OwnsMusicStream turns false for the previous holder.
    // Claims start at 1, which leaves 0 to mean nobody.
    m.musicOwner = ++m.musicClaims;
    return m.musicOwner;
}

bool AudioDevice::OwnsMusicStream(uint64_t claim) {
    return claim != 0 && TheMixing().musicOwner == claim;
}

void AudioDevice::ReleaseMusicStream(uint64_t claim) {
    if (OwnsMusicStream(claim)) TheMixing().musicOwner = 0;
}

bool AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: SDL audio did not start: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Mixed in float: in 16 bits the mixer itself would cut every sum past full scale before
    // the limiter could turn it down. SDL makes the device's own format from the limited mix.
    if (Mix_OpenAudio(kFrequency, AUDIO_F32SYS, 2, kChunkSize) != 0) {
        Log::Warning("audio: the mixer did not open: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const int channels = Mix_AllocateChannels(kFirstChannels);
    _channelOwners.assign(channels, 0);
    _channelVolumes.assign(channels, 1.0f);
    ApplyMusicVolume();
    StartLimiter();
    return true;
}

void AudioDevice::StartLimiter() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;
    if (format != AUDIO_F32SYS && format != AUDIO_S16SYS) {
        Log::Warning("audio: the mix ({:#x}) is not limited; loud moments may clip", format);
        return;
    }
    _mixInFloat = format == AUDIO_F32SYS;
    _limiter = std::make_unique<PeakLimiter>(frequency, channels);
    Mix_SetPostMix(&AudioDevice::LimitMix, this);
}

void AudioDevice::LimitMix(void* device, uint8_t* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(device);
    PeakLimiter& limiter = *self->_limiter;
    const size_t size = self->_mixInFloat ? sizeof(float) : sizeof(int16_t);
    const size_t frames = static_cast<size_t>(std::max(bytes, 0)) / (size * limiter.Channels());
    if (self->_mixInFloat) {
        limiter.Process(reinterpret_cast<float*>(stream), frames);
    } else {
        limiter.Process(reinterpret_cast<int16_t*>(stream), frames);
    }
}

void AudioDevice::Close() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    _limiter.reset();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _channelOwners.clear();
    _channelVolumes.clear();
    _open = false;
}

AudioDevice::Voice AudioDevice::PlayEffect(AudioClip& clip, bool loop, float volume) {
    if (!_open) return {};
    auto* chunk = static_cast<Mix_Chunk*>(Chunk(clip));
    if (!chunk) return {};
    // Channel -1 asks for the first free one. The loop count means extra repeats, so 0 plays once
    // and -1 repeats without end.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The pool can double from 32 to 64, 128 and 256. The two tables grow with it, and voices
    // already playing keep their channel numbers.
    if (channel < 0 && static_cast<int>(_channelOwners.size()) < kMostChannels) {
        // Every channel is busy: widen the pool and try once more.
        const int wider = std::min(kMostChannels, static_cast<int>(_channelOwners.size()) * 2);
        Mix_AllocateChannels(wider);
        _channelOwners.resize(wider, 0);
        _channelVolumes.resize(wider, 1.0f);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(_channelOwners.size())) {
        Log::Warning("audio: no free channel for '{}': {}", clip.name(), Mix_GetError());
        return {};
    }
    const Voice voice{channel, ++_serial, _generation};
    _channelOwners[channel] = voice.serial;
    _channelVolumes[channel] = volume;
    Mix_Volume(channel, MixVolume(volume * EffectsVolume()));
    return voice;
}

// True while the device that made the voice is open and no later effect has taken its channel. A
// sound that has played out still counts as owned until its channel is reused or stopped.
bool AudioDevice::Owns(const Voice& voice) const {
    return _open && voice.device == _generation && voice.channel >= 0 &&
           voice.channel < static_cast<int>(_channelOwners.size()) &&
           _channelOwners[voice.channel] == voice.serial;
}

void AudioDevice::StopEffect(const Voice& voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    _channelOwners[voice.channel] = 0;
}

void AudioDevice::SetEffectVolume(const Voice& voice, float volume) {
    if (!Owns(voice)) return;
    _channelVolumes[voice.channel] = volume;
    Mix_Volume(voice.channel, MixVolume(volume * EffectsVolume()));
}

bool AudioDevice::PlayMusic(AudioClip& clip, bool loop, float volume) {
    if (!_open) return false;
    auto* music = static_cast<Mix_Music*>(Music(clip));
    if (!music) return false;
    _musicVolume = volume;
    ApplyMusicVolume();
    // Music counts plays rather than extra repeats, so 1 here means once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Warning("audio: cannot play music '{}': {}", clip.name(), Mix_GetError());
        return false;
    }
    return true;
}

void AudioDevice::StopMusic() {
    if (_open) Mix_HaltMusic();
}

void AudioDevice::PauseMusic(bool paused) {
    if (!_open) return;
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

void AudioDevice::SetMusicStreamVolume(float volume) {
    _musicVolume = volume;
    ApplyMusicVolume();
}

void AudioDevice::ApplyEffectVolumes() {
    if (!_open) return;
    for (size_t channel = 0; channel < _channelOwners.size(); ++channel) {
        // The level is worked out again from the voice's own volume, so turning the global volume
        // to 0 and back loses nothing. Channels with owner 0 have no voice to adjust.
        if (_channelOwners[channel] != 0)
            Mix_Volume(static_cast<int>(channel),
                       MixVolume(_channelVolumes[channel] * EffectsVolume()));
    }
}

void AudioDevice::ApplyMusicVolume() {
    if (_open) Mix_VolumeMusic(MixVolume(_musicVolume * MusicVolume()));
}

void* AudioDevice::Chunk(AudioClip& clip) {
    // Decoded samples stay on the clip but are reused only by the device that made them, since the
    // mixer converts them to its open output format.
    if (clip._chunk && clip._chunkDevice == _generation) return clip._chunk.get();
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
    if (!chunk) {
        Log::Error("audio: cannot decode '{}': {}", clip.name(), Mix_GetError());
        return nullptr;
    }
    clip._chunk =
        std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    clip._chunkDevice = _generation;
    return chunk;
}

// Caches per device as Chunk does, in separate fields, so one clip can serve both as an effect and
// as music.
void* AudioDevice::Music(AudioClip& clip) {
    if (clip._music && clip._musicDevice == _generation) return clip._music.get();
    Mix_Music* music = Mix_LoadMUS(clip.file().string().c_str());
    if (!music) {
        Log::Error("audio: cannot open music '{}': {}", clip.name(), Mix_GetError());
        return nullptr;
    }
    clip._music =
        std::shared_ptr<void>(music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); });
    clip._musicDevice = _generation;
    return music;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Keeps a mix of interleaved frames under a ceiling, so that effects landing on each other over
// the music come out quieter instead of clipped. Below the threshold it does nothing at all (the
// samples pass unchanged), which is where the music alone always stays.
//
// It reads no frames ahead, so the sound is not delayed: the gain falls within about a
// millisecond when a frame's loudest channel passes the threshold, is held while the burst goes
// on and then rises back over a few tens of milliseconds. It moves a little every frame, never
// in steps. The few frames at the start of a burst that pass the threshold before the gain has
// come down are bent smoothly towards the ceiling, and nothing passes the ceiling itself.
class PeakLimiter {
public:
    struct Settings {
        float thresholdDb = -2.0f;  // louder frames are turned down to this
        float ceilingDb = -1.3f;    // no sample ever leaves louder than this; the room left
                                    // under -1 dB takes the peaks between the samples
        float attackMs = 1.0f;
        float holdMs = 15.0f;  // longer than half a cycle of the lowest bass, so the gain
                               // does not pump with the waveform
        float releaseMs = 50.0f;
    };

    PeakLimiter(int sampleRate, int channels);
    PeakLimiter(int sampleRate, int channels, const Settings& settings);

    // In place; `frames` frames of `channels` samples each.
    void Process(float* samples, size_t frames);
    void Process(int16_t* samples, size_t frames);

    // The gain applied to the last frame (1 while nothing was loud enough).
    float Gain() const { return static_cast<float>(_gain); }
    float Threshold() const { return _threshold; }
    float Ceiling() const { return _ceiling; }
    int Channels() const { return _channels; }

private:
    template <typename Sample>
    void ProcessFrames(Sample* samples, size_t frames);
    float HeldPeak(float peak);
    void Follow(float peak);
    float Bend(float sample) const;

    // The loudest frame of the last `_holdFrames`, kept as a queue of falling peaks.
    struct Held {
        float peak = 0;
        uint64_t frame = 0;
    };

    int _channels;
    float _threshold;
    float _ceiling;
    float _attack;   // share of the way to the target gain covered per frame
    float _release;  // the same on the way back up
    int _holdFrames;

    std::vector<Held> _held;  // a ring of `_holdFrames` + 1 entries
    size_t _heldFirst = 0;
    size_t _heldCount = 0;
    uint64_t _frame = 0;
    double _gain = 1.0;  // double, so that the last steps back up to 1 are not lost to rounding
};

}  // namespace engine

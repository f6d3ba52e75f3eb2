#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A gain this close to 1 is taken as 1, so that after a burst the sound passes untouched again
// instead of creeping towards 1 for ever (far below a 16-bit step).
constexpr double kUnityGap = 1e-6;

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

// The share of the way a one-pole smoother covers per frame for a time constant.
float Coefficient(float milliseconds, int sampleRate) {
    const float frames = std::max(milliseconds, 0.0f) * 0.001f * static_cast<float>(sampleRate);
    return frames < 1.0f ? 1.0f : 1.0f - std::exp(-1.0f / frames);
}

float ToFloat(float sample) {
    return sample;
}
float ToFloat(int16_t sample) {
    return static_cast<float>(sample) * (1.0f / 32768.0f);
}

void Store(float value, float& sample) {
    sample = value;
}
void Store(float value, int16_t& sample) {
    const float scaled = std::clamp(std::nearbyint(value * 32768.0f), -32768.0f, 32767.0f);
    sample = static_cast<int16_t>(scaled);
}

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate, int channels)
    : PeakLimiter(sampleRate, channels, Settings{}) {}

PeakLimiter::PeakLimiter(int sampleRate, int channels, const Settings& settings)
    : _channels(std::max(channels, 1)),
      _threshold(Amplitude(std::min(settings.thresholdDb, settings.ceilingDb))),
      _ceiling(Amplitude(settings.ceilingDb)),
      _attack(Coefficient(settings.attackMs, std::max(sampleRate, 1))),
      _release(Coefficient(settings.releaseMs, std::max(sampleRate, 1))),
      _holdFrames(
          std::max(1, static_cast<int>(settings.holdMs * 0.001f * std::max(sampleRate, 1)))),
      _held(static_cast<size_t>(_holdFrames) + 1) {}

void PeakLimiter::Process(float* samples, size_t frames) {
    ProcessFrames(samples, frames);
}

void PeakLimiter::Process(int16_t* samples, size_t frames) {
    ProcessFrames(samples, frames);
}

template <typename Sample>
void PeakLimiter::ProcessFrames(Sample* samples, size_t frames) {
    for (size_t frame = 0; frame < frames; ++frame) {
        Sample* first = samples + frame * static_cast<size_t>(_channels);
        float peak = 0.0f;
        for (int c = 0; c < _channels; ++c)
            peak = std::max(peak, std::fabs(ToFloat(first[c])));
        Follow(peak);
        if (_gain == 1.0f && peak <= _threshold) continue;  // untouched, to the bit
        for (int c = 0; c < _channels; ++c)
            Store(Bend(ToFloat(first[c]) * _gain), first[c]);
    }
}

// The loudest frame of the last few milliseconds, so that the gain does not rise between the
// peaks of one burst as the waveform passes through zero.
float PeakLimiter::HeldPeak(float peak) {
    const size_t ring = _held.size();
    while (_heldCount > 0 && _held[(_heldFirst + _heldCount - 1) % ring].peak <= peak)
        --_heldCount;
    _held[(_heldFirst + _heldCount) % ring] = {peak, _frame};
    ++_heldCount;
    while (_held[_heldFirst].frame + static_cast<uint64_t>(_holdFrames) <= _frame) {
        _heldFirst = (_heldFirst + 1) % ring;
        --_heldCount;
    }
    ++_frame;
    return _held[_heldFirst].peak;
}

// The gain follows what the held peak needs: quickly down, slowly back up.
void PeakLimiter::Follow(float peak) {
    if (!std::isfinite(peak)) peak = std::numeric_limits<float>::max();
    const float held = HeldPeak(peak);
    const double target = held > _threshold ? static_cast<double>(_threshold) / held : 1.0;
    const double rate = target < _gain ? _attack : _release;
    _gain += (target - _gain) * rate;
    if (1.0 - _gain < kUnityGap) _gain = 1.0;
}

// Identity up to the threshold, then a curve that leaves it with the same slope and flattens
// out below the ceiling, so the frames that come before the gain has fallen are rounded off
// rather than cut.
float PeakLimiter::Bend(float sample) const {
    const float size = std::fabs(sample);
    if (size <= _threshold) return sample;
    const float room = _ceiling - _threshold;
    if (room <= 0.0f) return std::copysign(_ceiling, sample);
    const float bent = _threshold + room * std::tanh((size - _threshold) / room);
    return std::copysign(std::min(bent, _ceiling), sample);
}

}  // namespace engine

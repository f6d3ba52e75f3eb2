#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace soundcheck {

namespace {

constexpr int kOversample = 4;
constexpr int kTapsEachSide = 12;  // sinc zero crossings on each side of the point
constexpr double kSeamWindowSeconds = 0.01;
constexpr double kSeamMargin = 1.5;
// Steps this small are inaudible whatever the neighbourhood (about -60 dBFS).
constexpr double kSeamFloor = 1e-3;

// Interpolation weights for the point `phase` / kOversample between two samples.
std::vector<double> Weights(int phase) {
    std::vector<double> w;
    const double frac = static_cast<double>(phase) / kOversample;
    for (int k = -kTapsEachSide + 1; k <= kTapsEachSide; ++k) {
        const double x = k - frac;  // distance from the point to sample (i + k)
        const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double hann =
            0.5 + 0.5 * std::cos(std::numbers::pi * x / static_cast<double>(kTapsEachSide));
        w.push_back(sinc * hann);
    }
    return w;
}

double LargestStep(const std::vector<float>& x, size_t from, size_t to, int order) {
    double most = 0;
    for (size_t i = from; i + order < to; ++i) {
        const double d = order == 1 ? x[i + 1] - x[i] : x[i + 2] - 2.0 * x[i + 1] + x[i];
        most = std::max(most, std::abs(d));
    }
    return most;
}

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

double SoundMeasures::SamplePeak(const std::vector<float>& samples) {
    double most = 0;
    for (float v : samples)
        most = std::max(most, static_cast<double>(std::abs(v)));
    return most;
}

double SoundMeasures::TruePeak(const OggClip& clip) {
    double most = SamplePeak(clip.samples);
    std::vector<std::vector<double>> weights;
    for (int phase = 1; phase < kOversample; ++phase)
        weights.push_back(Weights(phase));
    const long frames = static_cast<long>(clip.frames());
    for (int c = 0; c < clip.channels; ++c) {
        const std::vector<float> x = clip.Channel(c);
        for (long i = 0; i + 1 < frames; ++i) {
            for (const auto& w : weights) {
                double v = 0;
                for (int k = 0; k < static_cast<int>(w.size()); ++k) {
                    const long at = i + k - kTapsEachSide + 1;
                    if (at >= 0 && at < frames) v += w[k] * x[at];
                }
                most = std::max(most, std::abs(v));
            }
        }
    }
    return most;
}

LoopSeam SoundMeasures::Seam(const std::vector<float>& x, int sampleRate) {
    LoopSeam seam;
    const size_t n = x.size();
    if (n < 4) return seam;
    const size_t window = std::min(n / 2, static_cast<size_t>(kSeamWindowSeconds * sampleRate));
    seam.jump = std::abs(static_cast<double>(x[0]) - x[n - 1]);
    seam.bend =
        std::abs((static_cast<double>(x[1]) - x[0]) - (static_cast<double>(x[n - 1]) - x[n - 2]));
    const double step = std::max(LargestStep(x, 0, window, 1), LargestStep(x, n - window, n, 1));
    const double bend = std::max(LargestStep(x, 0, window, 2), LargestStep(x, n - window, n, 2));
    seam.jumpLimit = kSeamMargin * step + kSeamFloor;
    seam.bendLimit = kSeamMargin * bend + kSeamFloor;
    return seam;
}

double SoundMeasures::ShareAbove(const OggClip& clip, double hz) {
    size_t size = 1;
    while (size < clip.frames())
        size <<= 1;
    double above = 0;
    double total = 0;
    for (int c = 0; c < clip.channels; ++c) {
        const std::vector<float> x = clip.Channel(c);
        std::vector<std::complex<double>> bins(size);
        std::copy(x.begin(), x.end(), bins.begin());
        Fft(bins);
        for (size_t k = 1; k <= size / 2; ++k) {
            const double energy = std::norm(bins[k]);
            total += energy;
            if (static_cast<double>(k) * clip.sampleRate / size > hz) above += energy;
        }
    }
    return total > 0 ? above / total : 0;
}

double SoundMeasures::Decibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -HUGE_VAL;
}

}  // namespace soundcheck

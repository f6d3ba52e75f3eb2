#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "OggClip.h"
#include "SoundMeasures.h"

namespace soundcheck {
namespace {

constexpr int kRate = 44100;

OggClip Mono(std::vector<float> samples) {
    OggClip clip;
    clip.sampleRate = kRate;
    clip.channels = 1;
    clip.samples = std::move(samples);
    return clip;
}

std::vector<float> Sine(double hz, size_t frames, double amplitude = 0.5, double phase = 0) {
    std::vector<float> out;
    for (size_t i = 0; i < frames; ++i)
        out.push_back(static_cast<float>(amplitude *
                                         std::sin(2 * std::numbers::pi * hz * i / kRate + phase)));
    return out;
}

// The checks are only as good as the measures: each must tell a good sound from a faulty one.
TEST(SoundMeasuresTest, AWholeNumberOfCyclesLoopsSmoothlyAndACutOneClicks) {
    // 441 Hz repeats every 100 samples: 441 cycles in a second meet their start exactly.
    const std::vector<float> whole = Sine(441, kRate);
    EXPECT_TRUE(SoundMeasures::Seam(whole, kRate).Smooth());
    const std::vector<float> cut(whole.begin(), whole.end() - 25);  // ends a quarter cycle short
    const LoopSeam seam = SoundMeasures::Seam(cut, kRate);
    EXPECT_FALSE(seam.Smooth()) << seam.jump << " within " << seam.jumpLimit;
}

TEST(SoundMeasuresTest, AKinkAtTheSeamIsFoundEvenWhereTheSamplesMeet) {
    // Half a cycle too many: the last sample is back near zero, as is the first, but the wave
    // is falling into the seam and rising out of it.
    const std::vector<float> halfOff = Sine(441, kRate + 50);
    const LoopSeam seam = SoundMeasures::Seam(halfOff, kRate);
    EXPECT_LE(seam.jump, seam.jumpLimit);
    EXPECT_GT(seam.bend, seam.bendLimit);
    EXPECT_FALSE(seam.Smooth());
}

TEST(SoundMeasuresTest, ShareAboveTellsAToneFromNoise) {
    // Only the leakage of a tone cut off at both ends reaches that high.
    EXPECT_LT(SoundMeasures::ShareAbove(Mono(Sine(1000, 8192)), 16000), 1e-4);
    EXPECT_GT(SoundMeasures::ShareAbove(Mono(Sine(18000, 8192)), 16000), 0.99);
    // White noise spreads its energy evenly up to 22.05 kHz: about 27 % lies above 16 kHz.
    std::vector<float> noise;
    uint32_t state = 12345;
    for (int i = 0; i < 32768; ++i) {
        state = state * 1664525u + 1013904223u;
        noise.push_back(static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f);
    }
    EXPECT_NEAR(SoundMeasures::ShareAbove(Mono(noise), 16000), 6050.0 / 22050.0, 0.02);
}

TEST(SoundMeasuresTest, TruePeakFindsThePeakBetweenTheSamples) {
    // A quarter of the sample rate, 45 degrees off: every sample is at 0.707, the wave at 1.
    const OggClip clip = Mono(Sine(kRate / 4.0, 4096, 1.0, std::numbers::pi / 4));
    EXPECT_NEAR(SoundMeasures::SamplePeak(clip.samples), std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(SoundMeasures::TruePeak(clip), 1.0, 0.02);
    EXPECT_NEAR(SoundMeasures::Decibels(0.5), -6.02, 0.01);
}

}  // namespace
}  // namespace soundcheck

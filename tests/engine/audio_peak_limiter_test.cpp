#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/PeakLimiter.h"

// The limiter on the mixer's output, fed stereo frames as the device mixes them.
namespace {

using engine::PeakLimiter;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
const float kCeiling = std::pow(10.0f, -1.0f / 20.0f);

size_t Frames(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// One channel's signal at a time in seconds.
using Signal = std::function<float(double)>;

std::vector<float> Stereo(const Signal& left, const Signal& right, double seconds) {
    std::vector<float> out;
    for (size_t frame = 0; frame < Frames(seconds); ++frame) {
        const double t = static_cast<double>(frame) / kRate;
        out.push_back(left(t));
        out.push_back(right(t));
    }
    return out;
}

std::vector<float> Both(const Signal& signal, double seconds) {
    return Stereo(signal, signal, seconds);
}

Signal Sine(double amplitude, double hz, double phase = 0) {
    return [=](double t) {
        return static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * t + phase));
    };
}

// An effect: a tone that swells in over `attack` seconds from `start` and dies away.
Signal Effect(double amplitude, double hz, double start, double attack) {
    return [=](double t) {
        if (t < start) return 0.0f;
        const double age = t - start;
        const double swell = attack > 0 ? std::min(1.0, age / attack) : 1.0;
        const double envelope = swell * std::exp(-age * 3.0);
        return static_cast<float>(amplitude * envelope * std::sin(2 * std::numbers::pi * hz * age));
    };
}

Signal Sum(std::vector<Signal> parts) {
    return [parts](double t) {
        float sum = 0;
        for (const Signal& part : parts)
            sum += part(t);
        return sum;
    };
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
    float peak = 0;
    for (size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// Through the limiter the way the mixer hands it over: one buffer of 1024 frames after another.
std::vector<float> Limited(std::vector<float> samples, PeakLimiter& limiter) {
    const size_t frames = samples.size() / kChannels;
    for (size_t first = 0; first < frames; first += 1024)
        limiter.Process(samples.data() + first * kChannels, std::min<size_t>(1024, frames - first));
    return samples;
}

std::vector<float> Limited(std::vector<float> samples) {
    PeakLimiter limiter(kRate, kChannels);
    return Limited(std::move(samples), limiter);
}

struct QuietCase {
    std::string name;
    std::vector<float> samples;
};

// What the music with one effect over it looks like: nothing here reaches the threshold.
std::vector<QuietCase> QuietCases() {
    return {
        {"silence", Both([](double) { return 0.0f; }, 0.5)},
        {"music", Stereo(Sine(0.45, 110), Sine(0.45, 165, 1.0), 1.0)},
        {"music and an effect", Both(Sum({Sine(0.35, 110), Effect(0.4, 880, 0.2, 0.005)}), 1.0)},
        {"just under the threshold", Both(Sine(0.79, 440), 0.5)},
        {"one side loud", Stereo(Sine(0.75, 220), Sine(0, 220), 0.5)},
    };
}

TEST(PeakLimiterTest, AQuietMixPassesToTheBit) {
    for (const QuietCase& quiet : QuietCases()) {
        PeakLimiter limiter(kRate, kChannels);
        EXPECT_EQ(Limited(quiet.samples, limiter), quiet.samples) << quiet.name;
        EXPECT_EQ(limiter.Gain(), 1.0f) << quiet.name;
    }
}

struct LoudCase {
    std::string name;
    std::vector<float> samples;
};

// Effects landing on each other over the music, each loud enough alone to sit near full scale.
std::vector<LoudCase> LoudCases() {
    const Signal music = Sine(0.4, 110);
    return {
        {"two effects swelling in together",
         Both(Sum({music, Effect(0.7, 660, 0.1, 0.004), Effect(0.7, 660, 0.1, 0.004)}), 1.0)},
        {"four effects on one beat",
         Both(Sum({music, Effect(0.7, 440, 0.1, 0.002), Effect(0.7, 550, 0.1, 0.002),
                   Effect(0.7, 660, 0.1, 0.002), Effect(0.7, 880, 0.1, 0.002)}),
              1.0)},
        {"effects starting at once with no swell",
         Both(Sum({music, Effect(0.9, 1000, 0.1, 0), Effect(0.9, 1000, 0.1, 0),
                   Effect(0.9, 1000, 0.1, 0)}),
              0.5)},
        {"effects one after another",
         Both(Sum({music, Effect(0.7, 300, 0.05, 0.003), Effect(0.7, 500, 0.12, 0.003),
                   Effect(0.7, 700, 0.19, 0.003), Effect(0.7, 900, 0.26, 0.003)}),
              1.0)},
        {"a deep boom", Both(Sum({music, Effect(1.6, 45, 0.1, 0.01)}), 1.0)},
        {"left and right apart", Stereo(Sum({music, Effect(1.2, 500, 0.1, 0.003)}),
                                        Sum({music, Effect(0.5, 700, 0.1, 0.003)}), 0.6)},
        {"a full-scale square",
         Both([](double t) { return std::fmod(t * 200, 1.0) < 0.5 ? 2.0f : -2.0f; }, 0.3)},
    };
}

TEST(PeakLimiterTest, EffectsTogetherStayUnderTheCeiling) {
    for (const LoudCase& loud : LoudCases()) {
        ASSERT_GT(Peak(loud.samples), 1.0f) << loud.name << " would not clip anyway";
        EXPECT_LE(Peak(Limited(loud.samples)), kCeiling) << loud.name;
    }
}

TEST(PeakLimiterTest, TheGainMovesByLittleFromOneFrameToTheNext) {
    for (const LoudCase& loud : LoudCases()) {
        PeakLimiter limiter(kRate, kChannels);
        std::vector<float> samples = loud.samples;
        float before = limiter.Gain();
        float largest = 0;
        for (size_t frame = 0; frame < samples.size() / kChannels; ++frame) {
            limiter.Process(samples.data() + frame * kChannels, 1);
            largest = std::max(largest, std::fabs(limiter.Gain() - before));
            before = limiter.Gain();
        }
        EXPECT_LE(largest, 0.025f) << loud.name;
        EXPECT_LT(limiter.Gain(), 1.0f) << loud.name << " was never turned down";
    }
}

TEST(PeakLimiterTest, ALongLoudPartIsTurnedDownOnlyToTheThreshold) {
    const Signal loud = Sum({Sine(0.8, 440), Sine(0.8, 660)});
    PeakLimiter limiter(kRate, kChannels);
    const std::vector<float> out = Limited(Both(loud, 1.0), limiter);
    const float settled = Peak(out, Frames(0.5) * kChannels);
    EXPECT_LE(settled, limiter.Threshold() * 1.0001f);
    EXPECT_GE(settled, limiter.Threshold() * 0.97f);
}

TEST(PeakLimiterTest, AfterABurstTheSoundPassesUntouchedAgain) {
    const Signal burst = [](double t) {
        return static_cast<float>((t < 0.2 ? 1.8 : 0.3) * std::sin(2 * std::numbers::pi * 440 * t));
    };
    std::vector<float> in = Both(burst, 2.0);
    PeakLimiter limiter(kRate, kChannels);
    const std::vector<float> out = Limited(in, limiter);
    EXPECT_EQ(limiter.Gain(), 1.0f);
    const size_t quietAgain = Frames(1.5) * kChannels;
    EXPECT_TRUE(std::equal(out.begin() + quietAgain, out.end(), in.begin() + quietAgain));
    // The way back up is gradual: a moment after the burst the gain is still on its way.
    const size_t justAfter = Frames(0.23) * kChannels;
    const float ratio =
        Peak(std::vector<float>(out.begin() + justAfter, out.begin() + justAfter + 400)) /
        Peak(std::vector<float>(in.begin() + justAfter, in.begin() + justAfter + 400));
    EXPECT_LT(ratio, 0.9f);
}

TEST(PeakLimiterTest, BothSidesAreTurnedDownAlikeSoTheMixDoesNotShift) {
    const std::vector<float> in = Stereo(Sine(1.5, 440), Sine(0.3, 440), 0.5);
    const std::vector<float> out = Limited(in);
    for (size_t frame = Frames(0.3); frame < in.size() / kChannels; ++frame) {
        const float left = out[frame * 2] / in[frame * 2];
        const float right = out[frame * 2 + 1] / in[frame * 2 + 1];
        if (std::fabs(in[frame * 2 + 1]) < 0.05f) continue;
        EXPECT_NEAR(left, right, 1e-3f) << frame;
    }
}

TEST(PeakLimiterTest, BufferSizesDoNotChangeTheResult) {
    const std::vector<float> in = LoudCases()[1].samples;
    PeakLimiter whole(kRate, kChannels);
    std::vector<float> once = in;
    whole.Process(once.data(), once.size() / kChannels);
    for (size_t buffer : {1u, 7u, 256u, 4096u}) {
        PeakLimiter pieces(kRate, kChannels);
        std::vector<float> out = in;
        const size_t frames = out.size() / kChannels;
        for (size_t first = 0; first < frames; first += buffer)
            pieces.Process(out.data() + first * kChannels, std::min(buffer, frames - first));
        EXPECT_EQ(out, once) << buffer;
    }
}

// The same limiter on a 16-bit mix.
std::vector<int16_t> Sixteen(const std::vector<float>& samples) {
    std::vector<int16_t> out;
    for (float s : samples)
        out.push_back(static_cast<int16_t>(std::clamp(std::lround(s * 32768.0f), -32768l, 32767l)));
    return out;
}

TEST(PeakLimiterTest, SixteenBitFramesAreLimitedAndQuietOnesLeftAlone) {
    for (const QuietCase& quiet : QuietCases()) {
        const std::vector<int16_t> in = Sixteen(quiet.samples);
        std::vector<int16_t> out = in;
        PeakLimiter limiter(kRate, kChannels);
        limiter.Process(out.data(), out.size() / kChannels);
        EXPECT_EQ(out, in) << quiet.name;
    }
    for (const LoudCase& loud : LoudCases()) {
        std::vector<int16_t> out = Sixteen(loud.samples);
        PeakLimiter limiter(kRate, kChannels);
        limiter.Process(out.data(), out.size() / kChannels);
        int largest = 0;
        for (int16_t s : out)
            largest = std::max(largest, std::abs(static_cast<int>(s)));
        EXPECT_LE(largest, static_cast<int>(std::lround(kCeiling * 32768.0f))) << loud.name;
    }
}

TEST(PeakLimiterTest, MonoAndEndlessSamplesAreHandled) {
    PeakLimiter mono(kRate, 1);
    std::vector<float> samples = {0.2f, 3.0f, -3.0f, INFINITY, -0.2f};
    mono.Process(samples.data(), samples.size());
    EXPECT_EQ(samples[0], 0.2f);
    for (float s : samples)
        EXPECT_LE(std::fabs(s), kCeiling);
    EXPECT_GT(mono.Gain(), 0.0f);
}

}  // namespace

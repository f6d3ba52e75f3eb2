#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "OggClip.h"
#include "SoundMeasures.h"
#include "engine/audio/PeakLimiter.h"

// The battle as the mixer hears it: the battle music at the game's volume with the loudest
// effects landing on one beat, summed the way the device sums them and then limited.
namespace soundcheck {
namespace {

namespace fs = std::filesystem;

constexpr int kChannels = 2;
const double kCeiling = 0.8913;  // -1 dBFS
// What the mixer makes of the music's 0.7 and an effect's 1.
constexpr float kMusicVolume = 90.0f / 128.0f;
constexpr float kEffectVolume = 1.0f;
constexpr double kBefore = 0.5;  // seconds of music before the effects' peaks
constexpr double kAfter = 2.5;

fs::path AudioDir() {
    return fs::path(TEZMO_RESOURCE_DIR) / "Audio";
}

OggClip Decoded(const std::string& name) {
    std::string error;
    std::optional<OggClip> clip = OggClip::Decode(AudioDir() / (name + ".ogg"), error);
    EXPECT_TRUE(clip) << name << ": " << error;
    return clip ? *clip : OggClip{};
}

struct Effect {
    std::string name;
    OggClip clip;
    size_t peakFrame = 0;  // where it swings highest
    float peak = 0;
};

Effect Measured(const std::string& name) {
    Effect effect{name, Decoded(name)};
    const int channels = std::max(effect.clip.channels, 1);
    for (size_t i = 0; i < effect.clip.samples.size(); ++i) {
        if (effect.clip.samples[i] <= effect.peak) continue;
        effect.peak = effect.clip.samples[i];
        effect.peakFrame = i / channels;
    }
    return effect;
}

// Every shipped effect, the highest peaks first.
std::vector<Effect> EffectsLoudestFirst() {
    std::vector<Effect> effects;
    for (const auto& entry : fs::directory_iterator(AudioDir())) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".ogg" || name.starts_with("music")) continue;
        effects.push_back(Measured(name));
    }
    std::sort(effects.begin(), effects.end(),
              [](const Effect& a, const Effect& b) { return a.peak > b.peak; });
    return effects;
}

// A stretch of the music with the effects placed so that all their peaks fall on `place`, the
// mono ones on both sides as the mixer widens them.
std::vector<float> Mix(const OggClip& music, size_t place, const std::vector<Effect>& effects) {
    const size_t before = static_cast<size_t>(kBefore * music.sampleRate);
    const size_t frames = static_cast<size_t>((kBefore + kAfter) * music.sampleRate);
    const size_t first = place - before;
    std::vector<float> out(frames * kChannels);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < kChannels; ++c)
            out[f * kChannels + c] = music.samples[((first + f) % music.frames()) * music.channels +
                                                   std::min(c, music.channels - 1)] *
                                     kMusicVolume;
    for (const Effect& effect : effects) {
        const size_t start = before - std::min(before, effect.peakFrame);
        for (size_t f = 0; f < effect.clip.frames() && start + f < frames; ++f)
            for (int c = 0; c < kChannels; ++c)
                out[(start + f) * kChannels + c] +=
                    effect.clip
                        .samples[f * effect.clip.channels + std::min(c, effect.clip.channels - 1)] *
                    kEffectVolume;
    }
    return out;
}

double TruePeak(const std::vector<float>& samples, int rate) {
    return SoundMeasures::TruePeak(OggClip{rate, kChannels, samples});
}

// The places in the battle music where the effects land: spread over the loop, and its loudest
// moment.
std::vector<size_t> Places(const OggClip& music) {
    std::vector<size_t> places;
    const size_t margin = static_cast<size_t>(kBefore * music.sampleRate) + 1;
    for (int k = 0; k < 8; ++k)
        places.push_back(margin + k * (music.frames() - margin) / 8);
    size_t loudest = 0;
    for (size_t i = 0; i < music.samples.size(); ++i)
        if (std::fabs(music.samples[i]) > std::fabs(music.samples[loudest])) loudest = i;
    places.push_back(std::max(margin, loudest / music.channels));
    return places;
}

class LimitedMixTest : public ::testing::TestWithParam<int> {};

TEST_P(LimitedMixTest, TheLoudestEffectsOverTheBattleMusicStayUnderTheCeiling) {
    const OggClip music = Decoded("music");
    ASSERT_EQ(music.channels, kChannels);
    std::vector<Effect> effects = EffectsLoudestFirst();
    ASSERT_GE(effects.size(), static_cast<size_t>(GetParam()));
    effects.resize(GetParam());

    double loudestSum = 0;
    double loudestOut = 0;
    for (size_t place : Places(music)) {
        std::vector<float> samples = Mix(music, place, effects);
        loudestSum = std::max(loudestSum, SoundMeasures::SamplePeak(samples));
        engine::PeakLimiter limiter(music.sampleRate, kChannels);
        for (size_t f = 0; f < samples.size() / kChannels; f += 1024)
            limiter.Process(samples.data() + f * kChannels,
                            std::min<size_t>(1024, samples.size() / kChannels - f));
        loudestOut = std::max(loudestOut, TruePeak(samples, music.sampleRate));
    }
    // Without the limiter these sums would be cut at full scale.
    EXPECT_GT(loudestSum, 1.0) << "the case does not clip even without the limiter";
    EXPECT_LE(loudestOut, kCeiling) << SoundMeasures::Decibels(loudestOut) << " dBTP";
    std::cout << GetParam() << " effects: sum " << SoundMeasures::Decibels(loudestSum)
              << " dBFS, limited " << SoundMeasures::Decibels(loudestOut) << " dBTP\n";
}

INSTANTIATE_TEST_SUITE_P(Audio, LimitedMixTest, ::testing::Values(2, 3, 4, 6, 8),
                         [](const auto& info) { return std::to_string(info.param) + "Effects"; });

// The music alone, even at full volume (as after switching it back on), never reaches the
// threshold: the limiter leaves every sample of it as it is.
TEST(LimitedMixTest, TheMusicAlonePassesUntouched) {
    for (const std::string name : {"music", "music_main", "music_boss"}) {
        const OggClip music = Decoded(name);
        std::vector<float> samples = music.samples;
        engine::PeakLimiter limiter(music.sampleRate, music.channels);
        limiter.Process(samples.data(), music.frames());
        EXPECT_TRUE(samples == music.samples) << name;
    }
}

// One effect over the music is what the levels were made for; where its peak meets a loud
// moment of the music the limiter turns the two down a little, for a moment.
TEST(LimitedMixTest, OneEffectOverTheMusicIsTurnedDownByLittle) {
    const OggClip music = Decoded("music");
    const std::vector<size_t> places = Places(music);
    float lowestGain = 1.0f;
    std::string hardest;
    for (const Effect& effect : EffectsLoudestFirst()) {
        for (size_t place : places) {
            std::vector<float> samples = Mix(music, place, {effect});
            engine::PeakLimiter limiter(music.sampleRate, kChannels);
            for (size_t f = 0; f < samples.size() / kChannels; ++f) {
                limiter.Process(samples.data() + f * kChannels, 1);
                if (limiter.Gain() >= lowestGain) continue;
                lowestGain = limiter.Gain();
                hardest = effect.name;
            }
        }
    }
    std::cout << "one effect: lowest gain " << SoundMeasures::Decibels(lowestGain) << " dB ("
              << (hardest.empty() ? "none" : hardest) << ")\n";
    EXPECT_GE(lowestGain, 0.71f) << hardest;  // at most 3 dB down
}

}  // namespace
}  // namespace soundcheck

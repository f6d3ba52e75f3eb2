#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OggClip.h"
#include "SoundMeasures.h"

// The sounds as shipped in resources/Audio, decoded and measured as a player's device plays
// them.
namespace soundcheck {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
const double kPeakLimit = 0.8913;  // -1 dBFS
constexpr double kHighBand = 16000;
constexpr double kHighShareLimit = 0.001;  // -30 dB of the clip's energy
constexpr double kLongestEffect = 3.0;
constexpr double kEdgeSeconds = 0.001;
constexpr double kQuietEdge = 0.02;

// Loops and the shortest each may be; every other clip is an effect.
const std::map<std::string, double> kLoops = {
    {"music_main", 60.0},  // home screen
    {"music", 90.0},       // battle
    {"music_boss", 20.0},  // waves with a boss
};

// The clips the game plays by name in its code.
const std::set<std::string> kNamedByCode = {"explision", "music", "music_main", "music_boss"};

fs::path AudioDir() {
    return fs::path(TEZMO_RESOURCE_DIR) / "Audio";
}

enum class Kind { Any, Loop, Effect };

// A new loop left out of kLoops is taken for an effect, and fails as one far too long.
std::vector<std::string> ShippedClips(Kind kind) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(AudioDir(), ec)) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string name = entry.path().stem().string();
        const bool loop = kLoops.contains(name);
        if (kind == Kind::Any || loop == (kind == Kind::Loop)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every "_clipName" a template gives its ButtonAudio or AudioWidget.
std::set<std::string> NamedByTemplates() {
    std::set<std::string> names;
    const std::regex field("\"_clipName\"\\s*:\\s*\"([^\"]*)\"");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TEZMO_RESOURCE_DIR))) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), field), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

TEST(ShippedSoundsTest, EveryClipTheGameOrATemplateNamesIsShippedAsOgg) {
    std::set<std::string> wanted = kNamedByCode;
    const std::set<std::string> templates = NamedByTemplates();
    EXPECT_FALSE(templates.empty()) << "no template names a clip: is the scan broken?";
    wanted.insert(templates.begin(), templates.end());
    for (const std::string& name : wanted)
        EXPECT_TRUE(fs::exists(AudioDir() / (name + ".ogg"))) << name;
}

TEST(ShippedSoundsTest, NoOtherFormatIsLeftBeside) {
    for (const auto& entry : fs::directory_iterator(AudioDir()))
        EXPECT_EQ(entry.path().extension(), ".ogg") << entry.path().filename();
    for (const auto& [name, seconds] : kLoops)
        EXPECT_TRUE(fs::exists(AudioDir() / (name + ".ogg"))) << name;
}

class ShippedClipTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        std::string error;
        _clip = OggClip::Decode(AudioDir() / (GetParam() + ".ogg"), error);
        ASSERT_TRUE(_clip) << GetParam() << ": " << error;
    }
    const OggClip& Clip() const { return *_clip; }

private:
    std::optional<OggClip> _clip;
};

TEST_P(ShippedClipTest, DecodesAtTheMixersRate) {
    EXPECT_EQ(Clip().sampleRate, kRate);
    EXPECT_GE(Clip().channels, 1);
    EXPECT_LE(Clip().channels, 2);
    EXPECT_GT(Clip().frames(), 0u);
}

TEST_P(ShippedClipTest, PeaksAtMostOneDecibelBelowFullScaleBetweenSamplesToo) {
    const double peak = SoundMeasures::TruePeak(Clip());
    EXPECT_LE(peak, kPeakLimit) << SoundMeasures::Decibels(peak) << " dBTP";
}

class ShippedLoopTest : public ShippedClipTest {};
class ShippedEffectTest : public ShippedClipTest {};

TEST_P(ShippedLoopTest, IsLongAndMeetsItselfWithoutAClick) {
    EXPECT_GE(Clip().seconds(), kLoops.at(GetParam()));
    for (int c = 0; c < Clip().channels; ++c) {
        const LoopSeam seam = SoundMeasures::Seam(Clip().Channel(c), Clip().sampleRate);
        EXPECT_TRUE(seam.Smooth())
            << "channel " << c << ": step " << seam.jump << " (at most " << seam.jumpLimit
            << "), slope change " << seam.bend << " (at most " << seam.bendLimit << ")";
    }
}

TEST_P(ShippedEffectTest, IsShortCleanAndStartsAndEndsInSilence) {
    EXPECT_LE(Clip().seconds(), kLongestEffect);
    const double high = SoundMeasures::ShareAbove(Clip(), kHighBand);
    EXPECT_LE(high, kHighShareLimit) << high * 100 << " % of the energy above 16 kHz";
    // Switched on from silence, and faded out to it rather than cut.
    const size_t edge = static_cast<size_t>(kEdgeSeconds * Clip().sampleRate) * Clip().channels;
    const std::vector<float>& s = Clip().samples;
    ASSERT_GT(s.size(), edge);
    EXPECT_LE(std::abs(s.front()), kQuietEdge) << "starts";
    EXPECT_LE(SoundMeasures::SamplePeak({s.end() - edge, s.end()}), kQuietEdge) << "ends";
}

const auto kByName = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(Audio, ShippedClipTest, ::testing::ValuesIn(ShippedClips(Kind::Any)),
                         kByName);
INSTANTIATE_TEST_SUITE_P(Audio, ShippedLoopTest, ::testing::ValuesIn(ShippedClips(Kind::Loop)),
                         kByName);
INSTANTIATE_TEST_SUITE_P(Audio, ShippedEffectTest, ::testing::ValuesIn(ShippedClips(Kind::Effect)),
                         kByName);

}  // namespace
}  // namespace soundcheck

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/platform/Log.h"

namespace audiotest {
namespace {

using engine::AudioFileInfo;

// `seconds` is frames divided by rate, whatever the channels and bits: 44100 frames at 22050 Hz
// last 2.0 s.
struct WavCase {
    int rate;
    int channels;
    int bits;
    uint32_t frames;
    std::string extra;
    double seconds;
};

TEST(AudioFileInfoTest, WavLengthFromTheHeader) {
    std::string list = "LIST";
    // The size counts the three letters but not the pad byte, so a reader that forgets the padding
    // looks for "data" one byte too early.
    Put32(list, 3);
    list += "abc";
    list.push_back('\0');  // odd chunks are padded
    const std::vector<WavCase> cases = {
        {44100, 1, 16, 22050, "", 0.5},
        {22050, 2, 8, 44100, "", 2.0},
        {48000, 2, 16, 12000, list, 0.25},
        {8000, 1, 16, 0, "", 0.0},
    };
    for (const auto& c : cases) {
        auto info = AudioFileInfo::FromWav(MakeWav(c.rate, c.channels, c.bits, c.frames, c.extra));
        ASSERT_TRUE(info) << c.rate;
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_DOUBLE_EQ(info->seconds, c.seconds) << c.rate;
    }
}

TEST(AudioFileInfoTest, MalformedWavIsRefused) {
    const std::string good = MakeWav(44100, 1, 16, 4410);
    EXPECT_FALSE(AudioFileInfo::FromWav(""));
    // Long enough for the 12-byte file header, but the form type is wrong.
    EXPECT_FALSE(AudioFileInfo::FromWav("RIFF1234WAVX"));
    EXPECT_FALSE(AudioFileInfo::FromWav(good.substr(0, 30)));  // cut inside "fmt "
    // A file with samples but no "fmt " chunk, so there is no rate to work out a length from.
    std::string noFormat = "RIFF";
    Put32(noFormat, 12);
    noFormat += "WAVEdata";
    Put32(noFormat, 4);
    noFormat += "abcd";
    EXPECT_FALSE(AudioFileInfo::FromWav(noFormat));
    // A file cut inside its samples is as long as what it holds.
    auto truncated = AudioFileInfo::FromWav(good.substr(0, good.size() - 4410));
    ASSERT_TRUE(truncated);
    // 4410 frames of 2 bytes are 8820 bytes; without the last 4410, 2205 frames remain, and 2205 /
    // 44100 = 0.05 s. The chunk header still claims the full size.
    EXPECT_DOUBLE_EQ(truncated->seconds, 0.05);
}

std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page.push_back('\0');  // version
    page.push_back('\2');  // header type
    // The 64-bit granule goes out as two little-endian halves, low half first.
    Put32(page, static_cast<uint32_t>(granule));
    Put32(page, static_cast<uint32_t>(granule >> 32));
    Put32(page, 1);  // serial
    Put32(page, 0);  // sequence
    Put32(page, 0);  // checksum (not checked)
    // One segment, followed by its length in a single byte. The packet must stay below 255 bytes,
    // since 255 would mean that it continues in another segment.
    page.push_back('\1');
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

TEST(AudioFileInfoTest, OggLengthFromTheLastGranule) {
    std::string id("\x01vorbis", 7);
    // After the signature come the version, the channel count in one byte and the sample rate;
    // zeros fill the rest of the header.
    Put32(id, 0);
    id.push_back('\2');
    Put32(id, 44100);
    id.append(15, '\0');
    const std::string file = OggPage(0, id) + OggPage(44100, "x") + OggPage(99225, "y");
    auto info = AudioFileInfo::FromOgg(file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    // 99225 / 44100 = 2.25 s. Stopping at the middle page would give 1.0 s.
    EXPECT_DOUBLE_EQ(info->seconds, 2.25);
    EXPECT_FALSE(AudioFileInfo::FromOgg("OggS"));
    EXPECT_FALSE(AudioFileInfo::FromOgg(OggPage(0, "not vorbis header")));
}

TEST(AudioClipTest, LoadsShippedSoundsByName) {
    struct Case {
        const char* name;
        float seconds;
        int channels;
    };
    // Effects are mono, the music loops stereo (all Ogg Vorbis).
    for (const Case& c : {Case{"Audio/click", 0.04f, 1}, Case{"Audio/music", 96.0f, 2},
                          Case{"Audio/music_main", 72.0f, 2}, Case{"Audio/music_boss", 25.6f, 2},
                          Case{"Audio/explision", 0.168f, 1}}) {
        auto clip = engine::AudioClip::Load(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->file().extension(), ".ogg") << c.name;
        EXPECT_NEAR(clip->length(), c.seconds, 0.001f) << c.name;
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
    }
}

TEST(AudioClipTest, MissingSoundIsNullAndLogged) {
    engine::LogCapture capture;
    EXPECT_EQ(engine::AudioClip::Load("Audio/no_such_sound"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no_such_sound"));
}

}  // namespace
}  // namespace audiotest

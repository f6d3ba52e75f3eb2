/*
 * Supplies the audio tests with WAV files made in memory and with a fixture that pairs an engine
 * with a silent device. Time moves in fixed steps when a test asks for frames. Teardown also
 * restores the time scale and both volumes, which are set through static calls and not on the
 * fixture's own objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace audiotest {

// Little-endian byte writers for hand-made sound files.
inline void Put32(std::string& out, uint32_t v) {
    // Shifting gives the same byte order on any host: 44100, or 0xAC44, becomes 44 AC 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// A RIFF/WAVE file of silence; `extra` is a chunk put between "fmt " and "data".
inline std::string MakeWav(int rate, int channels, int bits, uint32_t frames,
                           const std::string& extra = "") {
    // Bytes per frame over all channels: 2 channels of 16 bits make 4.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t dataSize = frames * block;
    std::string out = "RIFF";
    Put32(out, 0);  // patched below
    out += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate) * block);
    Put16(out, static_cast<uint16_t>(block));
    Put16(out, static_cast<uint16_t>(bits));
    out += extra;
    out += "data";
    Put32(out, dataSize);
    out.append(dataSize, '\0');
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together, and is known
    // only once `extra` and the samples are in place.
    const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xff);
    return out;
}

// The engine stepped by 1/16 s frames, with a silent device.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _engine = std::make_unique<engine::Engine>();
        _device = std::make_unique<engine::AudioDevice>(false);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        // The engine goes first, while the device it was used with still exists.
        _engine.reset();
        _device.reset();
        engine::AudioDevice::SetMusicVolume(1.0f);
        engine::AudioDevice::SetEffectsVolume(1.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            _engine->Frame(kFrame);
    }
    static constexpr float kFrame = 0.0625f;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::AudioDevice> _device;
};

}  // namespace audiotest

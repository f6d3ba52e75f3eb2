#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// The real mixer, writing what a player would hear to a file through SDL's disk driver.
namespace audiotest {
namespace {

namespace fs = std::filesystem;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::MusicSource;

constexpr size_t kEnoughBytes = 44100 * 2 * sizeof(float) * 3;  // three seconds of stereo floats
const float kLimiterCeiling = std::pow(10.0f, -1.3f / 20.0f);

// The loud effects of a fight, all started at once and kept going.
const char* const kLoudEffects[] = {"boss_attack",  "hero_attack", "crit",   "monster_hit",
                                    "skill_normal", "popup",       "select", "close"};

std::vector<float> ReadFloats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples(fs::file_size(file) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// Waits for the driver to have written enough; it writes far faster than real time.
bool WaitForBytes(const fs::path& file, size_t bytes) {
    for (int i = 0; i < 2000; ++i) {
        std::error_code ec;
        if (fs::file_size(file, ec) >= bytes && !ec) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(AudioDeviceMixTest, EffectsPiledOnTheMusicLeaveTheDeviceUnclippedAndUnderTheCeiling) {
    const fs::path file = fs::path(::testing::TempDir()) / "tezmo_mix.raw";
    fs::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto engine = std::make_unique<engine::Engine>();
    bool wrote = false;
    {
        AudioDevice device(true);
        if (!device.IsOpen()) GTEST_SKIP() << "no SDL disk audio here";
        auto* music = GameObject::Create("music")->AddComponent<MusicSource>();
        ASSERT_TRUE(music->SetClip("music"));
        music->SetVolume(0.7f);
        music->Play();
        for (const char* name : kLoudEffects) {
            auto* effect = GameObject::Create(name)->AddComponent<AudioSource>();
            ASSERT_TRUE(effect->SetClip(name)) << name;
            effect->SetLoop(true);
            effect->Play();
        }
        const size_t before = fs::exists(file) ? fs::file_size(file) : 0;
        wrote = WaitForBytes(file, before + kEnoughBytes);
        engine::World::Instance().DestroyAll();
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    ASSERT_TRUE(wrote) << "the disk driver wrote too little";
    const std::vector<float> samples = ReadFloats(file);
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f) << "the effects were not heard";
    EXPECT_LE(peak, kLimiterCeiling);
    fs::remove(file);
}

}  // namespace
}  // namespace audiotest

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "audio_fixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace audiotest {
namespace {

using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::MusicSource;

class AudioSourceTest : public AudioTest {
protected:
    // Makes a node named after the clip, with a source ready to play. The clip is given by its
    // short name: "coin" loads the clip called "Audio/coin".
    AudioSource* Effect(const char* clip) {
        auto* source = GameObject::Create(clip)->AddComponent<AudioSource>();
        EXPECT_TRUE(source->SetClip(clip));
        return source;
    }
};

TEST_F(AudioSourceTest, SilentDeviceKeepsPlaybackState) {
    ASSERT_EQ(AudioDevice::Current(), _device.get());
    EXPECT_FALSE(_device->IsOpen());
    AudioSource* hold = Effect("hold");  // 0.5 s
    EXPECT_FLOAT_EQ(hold->length(), 0.5f);
    EXPECT_FALSE(hold->isPlaying());
    hold->Play();
    EXPECT_TRUE(hold->isPlaying());
    Frames(7);
    EXPECT_TRUE(hold->isPlaying());
    EXPECT_FLOAT_EQ(hold->time(), 0.4375f);
    // The eighth frame reaches 0.5 s exactly, and reaching the length already counts as the end.
    Frames(1);
    EXPECT_FALSE(hold->isPlaying());
}

TEST_F(AudioSourceTest, SoundRunsOnFramesEvenWhileGameTimeIsStopped) {
    AudioSource* hold = Effect("hold");
    engine::Time::SetTimeScale(0.0f);
    hold->Play();
    // Eight frames cover the clip's 0.5 s although the time scale is 0, so the sound must have
    // ended.
    Frames(8);
    EXPECT_FALSE(hold->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysOnUntilStopped) {
    AudioSource* hold = Effect("hold");
    hold->SetLoop(true);
    hold->Play();
    Frames(40);  // 2.5 s: five passes
    EXPECT_TRUE(hold->isPlaying());
    // After exactly five passes the position has wrapped to 0 and does not stand at 0.5.
    EXPECT_FLOAT_EQ(hold->time(), 0.0f);
    hold->Stop();
    EXPECT_FALSE(hold->isPlaying());
    hold->Play();  // from the start again
    EXPECT_FLOAT_EQ(hold->time(), 0.0f);
    EXPECT_TRUE(hold->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStops) {
    AudioSource* a = Effect("coin");
    a->Play();
    a->gameObject().SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    // Showing the node again does not resume a sound that was stopped by hiding it, as long as
    // play-on-awake is off.
    a->gameObject().SetActive(true);
    EXPECT_FALSE(a->isPlaying());
    a->SetPlayOnAwake(true);
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    EXPECT_TRUE(a->isPlaying());  // play-on-awake plays each time it is shown
    a->Play();
    // The typed empty pointer selects the overload that takes a clip object, not the one that
    // takes a name.
    a->SetClip(std::shared_ptr<engine::AudioClip>());  // a new clip stops the old one
    EXPECT_FALSE(a->isPlaying());
    a->Play();  // nothing to play
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSourceTest, VolumesAreClamped) {
    AudioSource* click = Effect("click");
    // The first element is spelled as a pair because the type of the list is deduced from it; the
    // bare braces after it could not supply one.
    for (auto [given, kept] : {std::pair{0.3f, 0.3f}, {-1.0f, 0.0f}, {4.0f, 1.0f}}) {
        click->SetVolume(given);
        EXPECT_FLOAT_EQ(click->volume(), kept);
    }
    AudioDevice::SetMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(AudioDevice::MusicVolume(), 1.0f);
    AudioDevice::SetEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioDevice::EffectsVolume(), 0.25f);
}

TEST_F(AudioSourceTest, OneMusicStreamAtATime) {
    auto* home = GameObject::Create("ear")->AddComponent<MusicSource>();
    auto* battle = GameObject::Create("ear2")->AddComponent<MusicSource>();
    ASSERT_TRUE(home->SetClip("music_main"));
    ASSERT_TRUE(battle->SetClip("music"));
    // Music loops without being told to, so a track meant to play once has to switch that off.
    EXPECT_TRUE(home->loop());
    home->SetVolume(0.7f);
    home->Play();
    Frames(16);
    EXPECT_TRUE(home->isPlaying());
    EXPECT_FLOAT_EQ(home->time(), 1.0f);
    // Starting the second source takes the stream away from the first, which stops without a call
    // of its own.
    battle->Play();
    EXPECT_FALSE(home->isPlaying());
    EXPECT_TRUE(battle->isPlaying());
    home->Stop();  // stopping a source that lost the stream leaves the new one alone
    EXPECT_TRUE(battle->isPlaying());
    home->Play();  // restarts from the start
    EXPECT_FLOAT_EQ(home->time(), 0.0f);
    EXPECT_FALSE(battle->isPlaying());
}

TEST_F(AudioSourceTest, MusicPlayedOnceEnds) {
    auto* music = GameObject::Create("ear")->AddComponent<MusicSource>();
    music->SetClip("victory");  // 1.2 s
    music->SetLoop(false);
    music->Play();
    // 19 frames are 1.1875 s, just short of 1.2 s; the next one makes 1.25 s and ends the track.
    Frames(19);
    EXPECT_TRUE(music->isPlaying());
    Frames(1);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, TemplateFields) {
    engine::RegisterAudioComponents();
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
      "name": "coin", "components": [{"type": "AudioSource", "clip": "coin", "volume": 0.5,
                                      "loop": true, "playOnAwake": true}]
    })"));
    GameObject* node = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    auto* source = node->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "Audio/coin");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->playOnAwake());
    // No frame has run yet: play-on-awake takes effect while the template is being instantiated.
    EXPECT_TRUE(source->isPlaying());
}

// SDL's dummy driver mixes for real without a sound card.
TEST(AudioDeviceTest, MixerOpensOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto engine = std::make_unique<engine::Engine>();
    {
        AudioDevice device(true);
        if (!device.IsOpen()) GTEST_SKIP() << "no SDL audio here";
        auto* source = GameObject::Create("ear")->AddComponent<AudioSource>();
        ASSERT_TRUE(source->SetClip("explision"));
        source->SetVolume(0.5f);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // More voices than the first pool holds: the pool grows.
        for (int i = 0; i < 40; ++i) {
            auto* more = GameObject::Create("more")->AddComponent<AudioSource>();
            more->SetClip("explision");
            more->SetLoop(true);
            more->Play();
        }
        EXPECT_GE(device.ChannelCount(), 41u);
        auto* music = GameObject::Create("music")->AddComponent<MusicSource>();
        ASSERT_TRUE(music->SetClip("music"));
        music->Play();
        EXPECT_TRUE(music->isPlaying());
        AudioDevice::SetEffectsVolume(0.5f);
        AudioDevice::SetMusicVolume(0.5f);
        for (int i = 0; i < 5; ++i)
            engine->Frame(0.0625f);
        EXPECT_FALSE(source->isPlaying());  // its 0.17 s have passed
        music->Stop();
        EXPECT_FALSE(music->isPlaying());
        engine::World::Instance().DestroyAll();
    }
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    AudioDevice::SetEffectsVolume(1.0f);
    AudioDevice::SetMusicVolume(1.0f);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace audiotest

/*
 * Tests sound effects and music through the shared audio manager. Init creates one lasting object,
 * the ear, which carries the music source, and playing effects hang below it as children named
 * after their clip. Counting these children shows which effects exist. Whether a new effect may
 * start, when it goes away and how loud it is depend on the overlap, release and loop flags and on
 * the saved sound settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/GamePrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/GameObject.h"
#include "fx_presentation_fixture.h"
#include "manager/TzAudioManager.h"

namespace Tezmo::presentationtest {
namespace {

// Serves both as the clip to load and as the name of the effect's object, so it must match the
// resource name letter for letter.
constexpr const char* kBreak = "explision";

class AudioManagerTest : public PresentationTest {
protected:
    static TzAudioManager& Audio() { return GameFacade::Instance().TzAudioManager(); }
    static size_t EffectsNamed(std::string_view name) {
        size_t count = 0;
        // Without an ear there are no effects, so the count is 0 before Init().
        engine::GameObject* ear = Audio().Ear();
        for (size_t i = 0; ear && i < ear->childCount(); ++i)
            count += ear->child(i)->name() == name ? 1 : 0;
        return count;
    }
    static float ClipLength(std::string_view name) {
        return ResourcesManager::Instance().LoadAudioClip(name)->length();
    }
};

TEST_F(AudioManagerTest, InitMakesOnePersistentEarWithAQuietMusicSource) {
    Audio().Init();
    engine::GameObject* ear = Audio().Ear();
    ASSERT_NE(ear, nullptr);
    EXPECT_EQ(ear->name(), "ear");
    EXPECT_TRUE(ear->IsPersistent());
    EXPECT_EQ(ear->transform().position(), engine::Vector3::zero());
    ASSERT_NE(Audio().MusicSource(), nullptr);
    EXPECT_FALSE(Audio().MusicSource()->isPlaying());
    EXPECT_FALSE(Audio().MusicSource()->playOnAwake());
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Audio().AudioVolume(), 1.0f);

    // A second Init() must reuse the ear; a new one would leave two music sources in the world.
    Audio().Init();
    EXPECT_EQ(Audio().Ear(), ear);
    EXPECT_EQ(engine::World::Instance().FindObjectsOfType<engine::MusicSource>().size(), 1u);
}

TEST_F(AudioManagerTest, ASoundWithoutOverlapIsDroppedWhileItStillPlays) {
    Audio().Init();
    // The three flags are overlap, automatic release and loop, in this order.
    engine::AudioSource* first = Audio().PlayAudio(kBreak, false, true, false);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaying());
    Frame();
    // A refused sound gives back null, so callers must not use the result unchecked. It is tried
    // over two frames to show that the refusal lasts while the clip plays and is not limited to
    // the frame it started in.
    EXPECT_EQ(Audio().PlayAudio(kBreak, false, true, false), nullptr);
    Frame();
    EXPECT_EQ(Audio().PlayAudio(kBreak, false, true, false), nullptr);
    EXPECT_EQ(EffectsNamed(kBreak), 1u);

    RunFor(ClipLength(kBreak));
    EXPECT_EQ(EffectsNamed(kBreak), 0u);
    // The name is free again once the first effect is gone.
    EXPECT_NE(Audio().PlayAudio(kBreak, false, true, false), nullptr);
    EXPECT_EQ(EffectsNamed(kBreak), 1u);
}

TEST_F(AudioManagerTest, OverlappingCopiesPlayOverEachOther) {
    Audio().Init();
    std::vector<engine::AudioSource*> copies;
    for (int i = 0; i < 3; ++i)
        copies.push_back(Audio().PlayAudio("click", true, true, false));
    EXPECT_EQ(EffectsNamed("click"), 3u);
    for (engine::AudioSource* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isPlaying());
        // The copies sit on the ear itself, with no offset.
        EXPECT_EQ(copy->gameObject().parent(), Audio().Ear());
        EXPECT_EQ(copy->transform().localPosition(), engine::Vector3::zero());
    }
    EXPECT_NE(copies[0], copies[1]);
    RunFor(ClipLength("click"));
    EXPECT_EQ(EffectsNamed("click"), 0u);
}

TEST_F(AudioManagerTest, AnEffectGoesAwayInTheFrameItsClipHasPlayedThrough) {
    Audio().Init();
    // The Ref turns false when its source is destroyed, so it can be tested afterwards, where a
    // plain pointer would dangle.
    const engine::Ref<engine::AudioSource> source(Audio().PlayAudio("coin", false, true, false));
    // Stops one frame before the clip is through; the effect must still exist then and be gone
    // after the next frame.
    Frames(FramesUntil(ClipLength("coin")) - 1);
    EXPECT_TRUE(source);
    Frame();
    EXPECT_FALSE(source);
}

TEST_F(AudioManagerTest, WithoutAutoReleaseTheEffectStaysAndKeepsItsName) {
    Audio().Init();
    engine::AudioSource* looped = Audio().PlayAudio("hold", false, false, true);
    ASSERT_NE(looped, nullptr);
    EXPECT_TRUE(looped->loop());
    // Three clip lengths show that the loop goes on. As nothing releases the effect, it also keeps
    // blocking further calls without overlap under its name.
    RunFor(ClipLength("hold") * 3);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_EQ(Audio().PlayAudio("hold", false, true, false), nullptr);
    EXPECT_EQ(EffectsNamed("hold"), 1u);
}

// For example, sound on with factor 0.5 gives 0.5, while sound off gives 0 for either factor. A
// muted effect is still created and still plays.
TEST_F(AudioManagerTest, EffectVolumeIsTheSoundSwitchTimesTheFactor) {
    struct Case {
        int soundEnabled;
        float per;
        float volume;
    };
    for (const Case& c :
         {Case{1, 1.0f, 1.0f}, Case{1, 0.5f, 0.5f}, Case{0, 1.0f, 0.0f}, Case{0, 0.5f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundEnabled << " per " << c.per);
        ASSERT_TRUE(GamePrefs::Set(PrefKeys::SoundEnabled, c.soundEnabled));
        // Runs again for each case, because Init() takes the sound switch from the saved settings.
        Audio().Init();
        // Overlap is allowed, so an effect left from the previous case cannot make this call
        // return null.
        engine::AudioSource* effect = Audio().PlayAudio("star", c.per, true, true, false);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->volume(), c.volume);
        EXPECT_TRUE(effect->isPlaying());
    }
}

// Volume 0 does not mean that nothing plays: the silent effect blocks a second one just as an
// audible one would.
TEST_F(AudioManagerTest, ASilentSoundStillHoldsItsName) {
    ASSERT_TRUE(GamePrefs::Set(PrefKeys::SoundEnabled, 0));
    Audio().Init();
    ASSERT_NE(Audio().PlayAudio(kBreak, false, true, false), nullptr);
    EXPECT_EQ(Audio().PlayAudio(kBreak, false, true, false), nullptr);
}

TEST_F(AudioManagerTest, TheSettingsSwitchChangesLaterEffects) {
    Audio().Init();
    // Sets the factor for effects started from now on, without another Init().
    Audio().SetAudioVolume(0.0f);
    EXPECT_FLOAT_EQ(Audio().PlayAudio("link", true, true, false)->volume(), 0.0f);
    Audio().SetAudioVolume(1.0f);
    EXPECT_FLOAT_EQ(Audio().PlayAudio("link", true, true, false)->volume(), 1.0f);
}

TEST_F(AudioManagerTest, MusicLoopsAtTheAskedVolumeWhileMusicIsOn) {
    Audio().Init();
    Audio().PlayMusic("music", 0.7f);
    engine::MusicSource* music = Audio().MusicSource();
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip(), ResourcesManager::Instance().LoadAudioClip("music"));
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);

    Audio().StopMusic();
    EXPECT_FALSE(music->isPlaying());
}

// The track runs at volume 0, the product of 0 and 0.7, so switching music on needs no restart.
TEST_F(AudioManagerTest, MusicOffAtStartPlaysSilentlyUntilSwitchedOn) {
    ASSERT_TRUE(GamePrefs::Set(PrefKeys::MusicEnabled, 0));
    Audio().Init();
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.0f);
    Audio().PlayMusic("music", 0.7f);
    EXPECT_FLOAT_EQ(Audio().MusicSource()->volume(), 0.0f);
    EXPECT_TRUE(Audio().MusicSource()->isPlaying());

    Audio().SetMusicVolume(1.0f);
    // Switching on sets the source to 1.0 and not to the 0.7 asked for earlier; the next PlayMusic
    // applies its own volume again.
    EXPECT_FLOAT_EQ(Audio().MusicSource()->volume(), 1.0f);
    Audio().PlayMusic("music_main", 0.7f);
    EXPECT_FLOAT_EQ(Audio().MusicSource()->volume(), 0.7f);
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothing) {
    Audio().Init();
    Audio().PlayMusic("music", 0.7f);
    EXPECT_EQ(Audio().PlayAudio("no_such_sound", true, true, false), nullptr);
    // A missing clip must not leave an empty effect object under the ear.
    EXPECT_EQ(Audio().Ear()->childCount(), 0u);

    Audio().PlayMusic("no_such_music", 0.7f);
    // Asking for missing music also ends the track that was playing: its clip is replaced by null.
    EXPECT_EQ(Audio().MusicSource()->clip(), nullptr);
    EXPECT_FALSE(Audio().MusicSource()->isPlaying());
}

// Without Init() there is no ear and no music source, so these calls must return without touching
// either.
TEST_F(AudioManagerTest, BeforeInitNothingPlaysAndNothingBreaks) {
    EXPECT_EQ(Audio().PlayAudio("click", true, true, false), nullptr);
    Audio().PlayMusic("music", 0.7f);
    Audio().StopMusic();
    EXPECT_EQ(Audio().Ear(), nullptr);
}

}  // namespace
}  // namespace Tezmo::presentationtest

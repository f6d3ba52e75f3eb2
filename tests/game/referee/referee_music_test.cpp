#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSource.h"
#include "game/referee/RefereeKit.h"
#include "manager/TzAudioManager.h"

namespace Tezmo::referee_test {
namespace {

constexpr const char* kBoss =
    "3002\t2\t50\t10\t0\t0.05\t1.5\t3\t15\tboss_2001\t1\t1,0#0,1#1,1\t0,1";

std::string MusicPlaying() {
    const engine::MusicSource* music = GameFacade::Instance().TzAudioManager().MusicSource();
    if (!music || !music->isPlaying() || !music->clip()) return "";
    return music->clip()->name();
}

class RefereeMusicTest : public RefereeTest {
protected:
    // Clears the wave on the board and waits for the next one's first player phase.
    void NextWave(int wave) {
        KillAllMonsters();
        EndPlayerTurn();
        ASSERT_TRUE(RunUntil(
            [wave] { return RefereeSystem::Wave == wave && Referee()->Round() == 1; }, 5.0f))
            << "wave " << RefereeSystem::Wave;
    }
};

TEST_F(RefereeMusicTest, ABossWavePlaysTheBossLoopUntilAWaveWithoutABossComes) {
    WaveRow plain;
    WaveRow boss;
    boss.monsterNum = 1;
    boss.bossPool = "3002";
    boss.bossNum = 1;
    WaveRow second = boss;
    WaveRow after = plain;
    boss.wave = 2;
    second.wave = 3;
    after.wave = 4;
    UseTables({{"LevelData", LevelTable({plain, boss, second, after})},
               {"MonsterData", MonsterTable({kBoss})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    EXPECT_EQ(MusicPlaying(), "Audio/music");

    ASSERT_NO_FATAL_FAILURE(NextWave(2));
    EXPECT_EQ(MusicPlaying(), "Audio/music_boss");
    const float bossTime = GameFacade::Instance().TzAudioManager().MusicSource()->time();

    // Another boss wave: the loop plays on instead of starting again.
    ASSERT_NO_FATAL_FAILURE(NextWave(3));
    EXPECT_EQ(MusicPlaying(), "Audio/music_boss");
    EXPECT_GT(GameFacade::Instance().TzAudioManager().MusicSource()->time(), bossTime);

    ASSERT_NO_FATAL_FAILURE(NextWave(4));
    EXPECT_EQ(MusicPlaying(), "Audio/music");
}

TEST_F(RefereeMusicTest, WithMusicSwitchedOffTheBossLoopStartsSilent) {
    WaveRow boss;
    boss.monsterNum = 1;
    boss.bossPool = "3002";
    boss.bossNum = 1;
    UseTables({{"LevelData", LevelTable({boss})}, {"MonsterData", MonsterTable({kBoss})}});
    ASSERT_NO_FATAL_FAILURE(BootBattleWith(
        [](PlayerProxy&) { GameFacade::Instance().TzAudioManager().SetMusicVolume(0.0f); }));
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    EXPECT_EQ(MusicPlaying(), "Audio/music_boss");
    EXPECT_EQ(GameFacade::Instance().TzAudioManager().MusicSource()->volume(), 0.0f);
}

TEST_F(RefereeMusicTest, AWaveWhoseBossIsNoMonsterKeepsTheBattleMusic) {
    WaveRow boss;
    boss.bossPool = "9999";  // no such monster
    boss.bossNum = 1;
    UseTables({{"LevelData", LevelTable({boss})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    EXPECT_EQ(MusicPlaying(), "Audio/music");
}

}  // namespace
}  // namespace Tezmo::referee_test

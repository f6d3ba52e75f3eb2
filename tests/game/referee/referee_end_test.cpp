#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/referee/RefereeKit.h"
#include "game/system/ManSystem.h"
#include "scene/MainScene.h"

namespace Tezmo::referee_test {
namespace {

// The messages the referee listens to for the whole battle.
const std::vector<const char*> kRefereeMessages = {
    MessageType::LOCAL_END_ACTION,      MessageType::LOCAL_NOTICE_START,
    MessageType::LOCAL_NOTICE_CONTINUE, MessageType::LOCAL_GET_GOLD,
    MessageType::LOCAL_GAME_OVER,       MessageType::LOCAL_SKIP_LEVEL,
    MessageType::LOCAL_RELIVE_HREO};
// Those only a running phase or an open revival dialog listens to, and the monsters' deaths.
const std::vector<const char*> kBattleOnlyMessages = {
    MessageType::LOCAL_MONSTER_ACTEND, MessageType::RELIVE_CONFIRMED, MessageType::RELIVE_CANCELED,
    MessageType::LOCAL_MONSTER_DEAD};

// A name without listeners still gets an entry of 0. Comparing two snapshots through at()
// therefore works as long as both were taken from the same list.
std::map<std::string, size_t> counts(const std::vector<const char*>& names) {
    std::map<std::string, size_t> found;
    for (const char* name : names)
        found[name] = EventManager::Instance().ListenerCount(name);
    return found;
}

struct SkipCase {
    int best;
    int wave;
};

// Needs no booted game, because SkipWave is static and works from the best wave alone.
class RefereeSkipWaveTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(RefereeSkipWaveTest, SkipLeadsToEightyPercentOfTheBestWaveRoundedUp) {
    EXPECT_EQ(RefereeSystem::SkipWave(GetParam().best), GetParam().wave);
}

INSTANTIATE_TEST_SUITE_P(Best, RefereeSkipWaveTest,
                         ::testing::Values(SkipCase{3, 3}, SkipCase{10, 8}, SkipCase{2, 1},
                                           SkipCase{0, 1}, SkipCase{4, 4}, SkipCase{5, 4},
                                           SkipCase{30, 24}, SkipCase{50, 40}, SkipCase{51, 40},
                                           SkipCase{60, 40}));

TEST_F(RefereeTest, SkipExperienceSumsTheEarlierWavesUpTo300) {
    WaveRow first;
    first.monsterNum = 2;
    first.bossPool = "2001";
    first.bossNum = 1;
    first.xpBonus = 1;
    WaveRow second;
    second.wave = 2;
    second.monsterNum = 3;
    // Copies the second wave's pool and zero bonus; the lines below then change what differs.
    WaveRow third = second;
    third.wave = 3;
    third.monsterNum = 4;
    third.xpBonus = 2;
    // The tables alone are enough here: SkipExp is static, so the game is not booted.
    UseTables({{"LevelData", LevelTable({first, second, third})}});
    // There are no waves before the first, so there is nothing to add up.
    EXPECT_EQ(RefereeSystem::SkipExp(1), 0);
    // (1 + 1) x 40 x 1 + (1 + 1) x 20 x 2
    EXPECT_EQ(RefereeSystem::SkipExp(2), 160);
    // Wave 2 has no bonus: (0 + 1) x 20 x 3 = 60.
    EXPECT_EQ(RefereeSystem::SkipExp(3), 160 + 60);
    // + (2 + 1) x 20 x 4 = 240 would pass the limit.
    EXPECT_EQ(RefereeSystem::SkipExp(4), 300);
}

TEST_F(RefereeTest, BestWaveThreeOffersTheSkipAndSkippingStartsAtWaveThree) {
    ASSERT_NO_FATAL_FAILURE(BootBattleWith([](PlayerProxy& proxy) { proxy.HistoryWave(3); }));
    ASSERT_TRUE(RunUntil([] { return IsShown(UIType::SkipUI); }, 2.0f));
    // The fill's last wait stands still while the dialog keeps game time stopped.
    Frames(240);
    EXPECT_EQ(Referee()->Round(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    MessageLog log({MessageType::LOCAL_WAVE_UPDATE, MessageType::LOCAL_GET_EXP,
                    MessageType::LOCAL_EXP_UPDATE});
    Send(MessageType::LOCAL_SKIP_LEVEL);
    // The wave changes as soon as the message is sent, before the dialog is closed or a phase
    // begins.
    EXPECT_EQ(RefereeSystem::Wave, 3);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_WAVE_UPDATE), (std::vector<int>{3}));
    // Waves 1 and 2 of the shipped table: three monsters each, no bonus.
    EXPECT_EQ(log.Ints(MessageType::LOCAL_GET_EXP), (std::vector<int>{120}));
    // The growth system shows its own total too; the skip's announcement comes last.
    ASSERT_FALSE(log.Ints(MessageType::LOCAL_EXP_UPDATE).empty());
    EXPECT_EQ(log.Ints(MessageType::LOCAL_EXP_UPDATE).back(), 120);
    EXPECT_EQ(log.Names().front(), MessageType::LOCAL_WAVE_UPDATE);
    EXPECT_EQ(log.Names().back(), MessageType::LOCAL_EXP_UPDATE);

    // The skip was sent as a message, so the dialog may still be open. While it holds game time
    // the fill cannot finish, and the wait below would run out.
    if (IsShown(UIType::SkipUI)) UI().HideUI(UIType::SkipUI);
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    ASSERT_NE(Referee()->CurrentLevelData(), nullptr);
    // Shows that the rows used for the fight moved along too, and not just the wave number.
    EXPECT_EQ(Referee()->CurrentLevelData()->Wave, 3);
    EXPECT_EQ(RefereeSystem::Wave, 3);
    EXPECT_EQ(LivingMonsters(), 3);
}

TEST_F(RefereeTest, BestWaveTenSkipsToWaveEightWithTheCappedExperience) {
    ASSERT_NO_FATAL_FAILURE(BootBattleWith([](PlayerProxy& proxy) { proxy.HistoryWave(10); }));
    ASSERT_TRUE(RunUntil([] { return IsShown(UIType::SkipUI); }, 2.0f));
    MessageLog log({MessageType::LOCAL_WAVE_UPDATE, MessageType::LOCAL_GET_EXP});
    Send(MessageType::LOCAL_SKIP_LEVEL);
    // 80 percent of 10 is exactly 8. The experience covers the waves passed over, 1 to 7, and not
    // the one about to be fought.
    EXPECT_EQ(RefereeSystem::Wave, 8);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_WAVE_UPDATE), (std::vector<int>{8}));
    // Waves 1 to 7 of the shipped table are worth 500.
    EXPECT_EQ(log.Ints(MessageType::LOCAL_GET_EXP), (std::vector<int>{300}));
}

TEST_F(RefereeTest, BestWaveTwoOffersNoSkipAndASkipChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(BootBattleWith([](PlayerProxy& proxy) { proxy.HistoryWave(2); }));
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    EXPECT_EQ(UI().GetUI(UIType::SkipUI), nullptr);
    MessageLog log({MessageType::LOCAL_WAVE_UPDATE, MessageType::LOCAL_GET_EXP});
    // Sent although no offer was made: the referee listens all battle long, so it has to turn down
    // a skip that leads no further than wave 1.
    Send(MessageType::LOCAL_SKIP_LEVEL);
    EXPECT_EQ(RefereeSystem::Wave, 1);
    EXPECT_TRUE(log.Names().empty());
}

// Starts each test in the player's first phase with a living hero. Tests strike him with Fall, let
// the turn run with PlayTurn, and then answer the revival offer by message.
class RefereeFallTest : public RefereeTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootBattle());
        ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
        // Taken before a fall, so listeners that have nothing to do with the revival routine are
        // not mistaken for it.
        _reliveListeners = Listeners(MessageType::RELIVE_CONFIRMED);
    }
    static SuperMan& Hero() { return *Referee()->GetSuperMan(); }
    // This only deals the blow. The offer or the end of the run is looked for after PlayTurn, so
    // call that next.
    static void Fall() { Hero().Hit(DamageInfo(nullptr, 1000000, false)); }
    // The player's turn ends and the monsters and the board play theirs.
    void PlayTurn() {
        EndPlayerTurn();
        // Relies on the turn message moving the round off 1 before it returns; otherwise this wait
        // could end before the monsters had acted.
        ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 10.0f));
    }
    bool DialogWaiting() const {
        // A waiting revival adds one listener for each answer. The confirmation is compared with
        // the earlier count, the refusal with exactly 1.
        return Listeners(MessageType::RELIVE_CONFIRMED) == _reliveListeners + 1 &&
               Listeners(MessageType::RELIVE_CANCELED) == 1;
    }
    void Close() {
        // Tests answer by message and press no button, so the dialog can remain open after the
        // answer.
        if (IsShown(UIType::ReliveUI)) UI().HideUI(UIType::ReliveUI);
    }

    size_t _reliveListeners = 0;
};

TEST_F(RefereeFallTest, FallOffersARevivalAndTheRevivalRestoresHalfTheHitPoints) {
    MessageLog log({MessageType::LOCAL_HP_UPDATE});
    Fall();
    PlayTurn();
    EXPECT_TRUE(DialogWaiting());
    EXPECT_TRUE(IsShown(UIType::ReliveUI));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Referee()->IsRunOver());

    // Drops updates from the blow and the turn, so that what is logged from here on comes from the
    // revival.
    log.Clear();
    // Two separate messages: this one restores the hit points, while the confirmation ends the
    // wait and counts the revival as used.
    Send(MessageType::LOCAL_RELIVE_HREO);
    EXPECT_EQ(Hero().Attr()->Hp, Hero().Attr()->MaxHp / 2);
    Send(MessageType::RELIVE_CONFIRMED);
    EXPECT_EQ(Referee()->ReliveTime(), 1);
    Frames(2);
    EXPECT_EQ(Hero().Attr()->Hp, 100);
    // One entry means the hit points were restored once; the routine that resumes on the
    // confirmation must not announce them again.
    EXPECT_EQ(log.Ints(MessageType::LOCAL_HP_UPDATE), (std::vector<int>{100}));
    EXPECT_EQ(Listeners(MessageType::RELIVE_CONFIRMED), _reliveListeners);
    EXPECT_EQ(Listeners(MessageType::RELIVE_CANCELED), 0u);
    EXPECT_FALSE(Referee()->IsRunOver());
    Close();
}

TEST_F(RefereeFallTest, SecondFallInTheSameWaveEndsTheRun) {
    Fall();
    PlayTurn();
    ASSERT_TRUE(DialogWaiting());
    Send(MessageType::LOCAL_RELIVE_HREO);
    Send(MessageType::RELIVE_CONFIRMED);
    Frames(2);
    Close();

    // The wave's one revival is used up, so this fall leads to the result screen without an offer.
    Fall();
    PlayTurn();
    Frames(2);
    EXPECT_FALSE(DialogWaiting());
    EXPECT_TRUE(Referee()->IsRunOver());
    EXPECT_TRUE(IsShown(UIType::BattleResultUI));
}

TEST_F(RefereeFallTest, NextWaveOffersTheRevivalAgain) {
    Fall();
    PlayTurn();
    Send(MessageType::LOCAL_RELIVE_HREO);
    Send(MessageType::RELIVE_CONFIRMED);
    Frames(2);
    Close();

    KillAllMonsters();
    EndPlayerTurn();
    // The wave number has to be part of the condition, because a round of 1 alone also describes
    // the phase just played.
    ASSERT_TRUE(RunUntil([] { return RefereeSystem::Wave == 2 && Referee()->Round() == 1; }, 5.0f));
    // The count of revivals starts again with the wave, which is what makes the next offer
    // possible.
    EXPECT_EQ(Referee()->ReliveTime(), 0);
    Fall();
    PlayTurn();
    EXPECT_TRUE(DialogWaiting());
    EXPECT_FALSE(Referee()->IsRunOver());
    Close();
}

TEST_F(RefereeFallTest, DecliningTheRevivalEndsTheRun) {
    Fall();
    PlayTurn();
    ASSERT_TRUE(DialogWaiting());
    Send(MessageType::RELIVE_CANCELED);
    Frames(2);
    EXPECT_TRUE(Referee()->IsRunOver());
    EXPECT_TRUE(IsShown(UIType::BattleResultUI));
    EXPECT_FALSE(DialogWaiting());
    // Declining must not restore hit points on the way to the result screen.
    EXPECT_LE(Hero().Attr()->Hp, 0);
}

TEST_F(RefereeFallTest, StopDuringTheRevivalLeavesNoListenerAndNoRoutine) {
    // Taken while the referee is listening, as the measure for the counts after the stop.
    const std::map<std::string, size_t> running = counts(kRefereeMessages);
    Fall();
    PlayTurn();
    ASSERT_TRUE(DialogWaiting());
    // This message is itself on the list checked below, so the referee drops its own listener
    // while handling it.
    Send(MessageType::LOCAL_GAME_OVER);
    for (const auto& [name, count] : counts(kRefereeMessages))
        EXPECT_EQ(count + 1, running.at(name)) << name;
    for (const auto& [name, count] : counts(kBattleOnlyMessages)) {
        // The one name that may have other listeners during a battle, so it has to return to the
        // earlier count and not to 0.
        if (name == MessageType::RELIVE_CONFIRMED) {
            EXPECT_EQ(count, _reliveListeners) << name;
        } else {
            EXPECT_EQ(count, 0u) << name;
        }
    }
    EXPECT_FALSE(Referee()->IsListening());
    EXPECT_EQ(Referee()->GetPlayer(), nullptr);
    EXPECT_EQ(Referee()->CurrentLevelData(), nullptr);

    // The revival routine is gone: a late answer changes nothing.
    MessageLog log({MessageType::LOCAL_HP_UPDATE});
    Send(MessageType::RELIVE_CONFIRMED);
    Frames(5);
    EXPECT_TRUE(log.Names().empty());
    EXPECT_LE(Hero().Attr()->Hp, 0);
    // A late turn message does nothing.
    const int round = Referee()->Round();
    EndPlayerTurn();
    EXPECT_EQ(Referee()->Round(), round);
}

TEST_F(RefereeTest, StopDuringTheMonstersPhaseLeavesNoActionListener) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    // Opened before the turn ends, so the log also holds the message the test sends itself.
    MessageLog log({MessageType::LOCAL_END_ACTION});
    EndPlayerTurn();
    ASSERT_TRUE(Referee()->GetMonsterSystem()->IsPhaseRunning());
    ASSERT_EQ(Listeners(MessageType::LOCAL_MONSTER_ACTEND), 1u);
    Send(MessageType::LOCAL_GAME_OVER);
    EXPECT_EQ(Listeners(MessageType::LOCAL_MONSTER_ACTEND), 0u);
    EXPECT_FALSE(Referee()->GetMonsterSystem()->IsPhaseRunning());
    // The monsters' walks were stopped with every other battle routine.
    Frames(120);
    // The single entry is the test's own message; a second would mean that the turn went on after
    // the stop.
    EXPECT_EQ(log.Count(MessageType::LOCAL_END_ACTION), 1u);
    // The round stays at 2, the monsters' phase, where the stop found it.
    EXPECT_EQ(Referee()->Round(), 2);
}

TEST_F(RefereeTest, StopWhileLoadingEndsTheLoading) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    // Ten frames in, the loading is still under way, as the round of 0 confirms.
    Frames(10);
    ASSERT_EQ(Referee()->Round(), 0);
    Send(MessageType::LOCAL_GAME_OVER);
    Frames(200);
    EXPECT_EQ(Referee()->Round(), 0);
    // Hero and monsters had not been made when the stop came, and 200 more frames must not bring
    // them.
    EXPECT_EQ(Referee()->GetSuperMan(), nullptr);
    EXPECT_TRUE(Monsters().empty());
    // The fill stopped where it was.
    CheckerBoard* board = Referee()->GetCheckerBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetLattice(10, 6)->Peek(), nullptr);
}

TEST_F(RefereeTest, LeavingTheBattleReleasesEverythingAndRestoresTheTimeScale) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    const std::map<std::string, size_t> running = counts(kRefereeMessages);
    EndPlayerTurn();
    ASSERT_TRUE(Referee()->GetMonsterSystem()->IsPhaseRunning());
    // A dialog had stopped game time.
    GameFacade::Instance().GameSpeed().Hold(TimeHold::SkipDialog);
    GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<MainScene>());
    for (const auto& [name, count] : counts(kRefereeMessages))
        EXPECT_EQ(count + 1, running.at(name)) << name;
    for (const auto& [name, count] : counts(kBattleOnlyMessages))
        EXPECT_EQ(count, 0u) << name;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(RunUntilScene("main"));
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find(ManSystem::ContainerName), nullptr);
    EXPECT_EQ(engine::GameObject::Find(MonsterSystem::ContainerName), nullptr);
    EXPECT_EQ(Referee(), nullptr);
}

}  // namespace
}  // namespace Tezmo::referee_test
